#include "platform/folders.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/platform.h"
#include "platform/text_files.h"

game_folders folders;

// Room kept after a folder's path for the longest name put in it.
constexpr int name_room = 64;

static bool is_folder(const char* path) {
  struct stat info;
  return stat(path, &info) == 0 && S_ISDIR(info.st_mode);
}

static bool is_file(const char* path) {
  struct stat info;
  return stat(path, &info) == 0 && S_ISREG(info.st_mode);
}

static bool absolute(const char* path) { return path && path[0] == '/'; }

// `folder`/`name` into `out`, or `folder` alone for an empty name; false
// when it does not fit.
static bool join(char* out, int room, const char* folder, const char* name) {
  std::size_t length = std::strlen(folder);
  const char* slash = length > 0 && folder[length - 1] != '/' && name[0] ? "/" : "";
  int used = std::snprintf(out, room, "%s%s%s", folder, slash, name);
  return used >= 0 && used < room;
}

// A folder of the player's: `base`/`below`, with room for a file name.
static bool folder_below(char* out, const char* base, const char* below) {
  return absolute(base) && join(out, PATH_MAX - name_room, base, below);
}

// PREFIX/share/voltrunner for a binary PREFIX/bin/voltrunner (whatever its
// folder's name), when the game's files are there.
static bool install_data(const char* program, char* out) {
  if (!absolute(program)) return false;
  char prefix[PATH_MAX];
  std::snprintf(prefix, sizeof prefix, "%s", program);
  for (int part = 0; part < 2; part++) {
    char* slash = std::strrchr(prefix, '/');
    if (!slash) return false;
    *slash = '\0';
  }
  char attributes[PATH_MAX];
  return folder_below(out, prefix[0] ? prefix : "/", "share/voltrunner") &&
         join(attributes, sizeof attributes, out, "GAMEATR.txt") && is_file(attributes);
}

// The value of XDG_PICTURES_DIR="..." as xdg-user-dirs writes it: "$HOME"
// and a path below it, or an absolute path, with a backslash before any
// quote or backslash in it. "$HOME" alone means the folder is turned off.
static bool pictures_value(const char* line, const char* home, char* out) {
  const char key[] = "XDG_PICTURES_DIR=\"";
  line += std::strspn(line, " \t");
  if (std::strncmp(line, key, sizeof key - 1) != 0) return false;
  char value[PATH_MAX];
  int length = 0;
  for (const char* c = line + sizeof key - 1; *c && *c != '"'; c++) {
    if (*c == '\\' && c[1]) c++;
    if (length == PATH_MAX - 1) return false;
    value[length++] = *c;
  }
  value[length] = '\0';
  if (std::strncmp(value, "$HOME", 5) == 0) {
    const char* below = value + 5;
    if (*below != '/' && *below != '\0') return false;
    below += std::strspn(below, "/");
    return *below && folder_below(out, home, below);
  }
  return folder_below(out, value, "");
}

// The pictures folder recorded in CONFIG/user-dirs.dirs; the last
// assignment counts, as when the shell reads the file.
static bool recorded_pictures(const folder_facts& facts, char* out) {
  char config[PATH_MAX];
  char dirs[PATH_MAX];
  if (!(absolute(facts.xdg_config_home) ? folder_below(config, facts.xdg_config_home, "")
                                        : folder_below(config, facts.home, ".config")) ||
      !join(dirs, sizeof dirs, config, "user-dirs.dirs"))
    return false;
  file_text text;
  if (read_text_file(dirs, text) != file_state::read) return false;
  bool found = false;
  char* end = text.bytes + text.length;
  for (char* line = text.bytes; line < end;) {
    char* line_end = static_cast<char*>(std::memchr(line, '\n', end - line));
    if (line_end) *line_end = '\0';
    if (pictures_value(line, facts.home, out)) found = true;
    line = line_end ? line_end + 1 : end;
  }
  return found;
}

// Why the folder `value`/`below` cannot be had from a variable's value, or
// nullptr when it is put in `out`.
static const char* folder_refusal(const char* value, const char* below, char* out) {
  if (!value || !value[0]) return "is not set";
  if (!absolute(value)) return "is not an absolute path";
  if (!folder_below(out, value, below)) return "is too long for a path";
  return nullptr;
}

game_folders choose_folders(const folder_facts& facts) {
  game_folders chosen{};
  if (!install_data(facts.program, chosen.data)) {
    chosen.data[0] = '\0';
    return chosen;
  }
  const char* data_home = folder_refusal(facts.xdg_data_home, "voltrunner", chosen.player);
  // Unset or empty, XDG_DATA_HOME asks for HOME's folder: no refusal.
  chosen.data_home_refused = facts.xdg_data_home && facts.xdg_data_home[0] ? data_home : nullptr;
  chosen.home_refused =
      data_home ? folder_refusal(facts.home, ".local/share/voltrunner", chosen.player) : nullptr;
  chosen.no_player_folder = data_home && chosen.home_refused;
  if (chosen.no_player_folder) chosen.player[0] = '\0';
  if (!((recorded_pictures(facts, chosen.pictures) && is_folder(chosen.pictures)) ||
        (folder_below(chosen.pictures, facts.home, "Pictures") && is_folder(chosen.pictures)))) {
    std::memcpy(chosen.pictures, chosen.player, sizeof chosen.pictures);
    chosen.no_pictures_folder = chosen.no_player_folder;
  }
  return chosen;
}

// Like mkdir -p; new folders are the player's alone. False with errno set.
static bool make_folders(const char* path) {
  char part[PATH_MAX];
  std::snprintf(part, sizeof part, "%s", path);
  for (char* end = part + 1;; end++) {
    if (*end != '/' && *end != '\0') continue;
    char kept = *end;
    *end = '\0';
    if (end[-1] != '/' && mkdir(part, 0700) != 0 && errno != EEXIST) return false;
    *end = kept;
    if (kept == '\0') break;
  }
  if (is_folder(path)) return true;
  errno = ENOTDIR;
  return false;
}

void settle_folders(game_folders chosen) {
  const char* lost = "the game plays, but keeps neither your settings nor your progress";
  char text[PATH_MAX + 256];
  if (chosen.player[0] && !make_folders(chosen.player)) {
    std::snprintf(text, sizeof text, "Warning : Could not make the folder %s (%s): %s.",
                  chosen.player, std::strerror(errno), lost);
    platform_message(text);
    if (std::strcmp(chosen.pictures, chosen.player) == 0) chosen.no_pictures_folder = true;
    chosen.no_player_folder = true;
  } else if (chosen.no_player_folder) {
    std::snprintf(text, sizeof text,
                  "Warning : Neither XDG_DATA_HOME nor HOME names a folder for your files "
                  "(XDG_DATA_HOME %s, HOME %s): %s.",
                  chosen.data_home_refused ? chosen.data_home_refused : "is not set",
                  chosen.home_refused, lost);
    platform_message(text);
  } else if (chosen.data_home_refused) {
    warn("XDG_DATA_HOME %s: your files are kept in %s", chosen.data_home_refused, chosen.player);
  }
  if (chosen.data[0] && chdir(chosen.data) != 0) {
    std::snprintf(text, sizeof text, "Error : Could not enter the game's folder %s (%s)",
                  chosen.data, std::strerror(errno));
    platform_message(text);
    std::exit(1);
  }
  folders = chosen;
}

void start_folders() {
  char program[PATH_MAX];
  ssize_t length = readlink("/proc/self/exe", program, sizeof program - 1);
  program[length < 0 ? 0 : length] = '\0';
  settle_folders(choose_folders(
      {program, std::getenv("XDG_DATA_HOME"), std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME")}));
}

static file_path file_in(const char* folder, bool none, const char* name) {
  file_path path{};
  if (!none && !join(path.text, sizeof path.text, folder, name)) path.text[0] = '\0';
  return path;
}

file_path user_file(const char* name) {
  return file_in(folders.player, folders.no_player_folder, name);
}

file_path picture_file(const char* name) {
  return file_in(folders.pictures, folders.no_pictures_folder, name);
}
