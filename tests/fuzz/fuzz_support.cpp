/*
 * Scaffolding shared by the fuzz targets. LLVMFuzzerInitialize makes a private folder that mirrors
 * the content tree through links, and hands the platform throw_fatal, which throws fatal_stop with
 * the text it is given. Each run enters that folder through in_work_folder, writes its input with
 * write_input, and checks what the reader did with must, told_on_stderr and check_refusal. A
 * failed check prints a FINDING line and aborts, which the fuzzer records as a crash.
 */
#include "fuzz_support.h"

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/script.h"
#include "procedures/picture_file.h"

namespace fs = std::filesystem;

static fs::path work_folder;
// Used by fchdir, so the way back works whatever the current folder's path is.
static int starting_folder = -1;  // open, to come back to it

static void leave_work_folder() {
  std::error_code ignored;
  // The error code keeps a failed removal from throwing while the process exits.
  fs::remove_all(work_folder, ignored);
}

static void throw_fatal(const char* text) { throw fatal_stop{text}; }

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  platform_start();
  // Named by the process, so that whoever started it can remove the folder
  // that a crash leaves behind.
  std::string pattern = "/tmp/voltrunner-fuzz-" + std::to_string(getpid()) + "-XXXXXX";
  // mkdtemp replaces the Xs in the string's own buffer, so pattern then names the folder it made.
  must(mkdtemp(pattern.data()) != nullptr, "no private folder");
  work_folder = pattern;
  std::atexit(leave_work_folder);
  // Links, not copies: the readers only read, and a target replaces the link
  // of the file it writes with a file of its own. Every picture is the small
  // tile and every sound the short jump, so that a run costs the reader's
  // work rather than the loading of full-screen pictures and music.
  fs::path content(CONTENT_DIR);
  must(fs::is_directory(content), "no content tree; build the game first", content.string());
  // A directory comes before its contents in this walk, so its folder exists before any link is
  // made inside it.
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(content)) {
    fs::path here = work_folder / fs::relative(entry.path(), content);
    fs::path kind = entry.path().extension();
    if (entry.is_directory())
      fs::create_directories(here);
    else if (kind == ".bmp")
      fs::create_symlink(content / "data/map.bmp", here);
    else if (kind == ".wav")
      fs::create_symlink(content / "data/sound/jump.wav", here);
    else
      fs::create_symlink(entry.path(), here);
  }
  // Taken after setting up, while the process still stands in the folder it started in.
  starting_folder = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  must(starting_folder >= 0, "the starting folder cannot be opened");
  platform_watch_messages(throw_fatal);
  return 0;
}

in_work_folder::in_work_folder() {
  must(chdir(work_folder.c_str()) == 0, "cannot enter the working folder", work_folder.string());
}

in_work_folder::~in_work_folder() {
  must(fchdir(starting_folder) == 0, "cannot leave the working folder");
}

void write_input(const char* name, const std::uint8_t* data, std::size_t size) {
  fs::path path(name);
  std::error_code ignored;
  // The old entry is removed first, so that the input never writes through a link into the content
  // tree.
  fs::remove(path, ignored);
  // For example, data/flags/flags.txt needs data/flags inside the working folder.
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
  std::FILE* f = std::fopen(name, "wb");
  must(f != nullptr, "cannot write", name);
  must(std::fwrite(data, 1, size, f) == size, "cannot write", name);
  std::fclose(f);
}

static std::string whole_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  must(in.good(), "no such file", path.string());
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string shipped_file(const char* name) { return whole_file(fs::path(CONTENT_DIR) / name); }

std::string working_file(const char* name) { return whole_file(name); }

std::string told_on_stderr(void (*reader)()) {
  // Flushing before the swap sends text buffered earlier to the real stderr, not to the capture.
  std::fflush(stderr);
  int kept = dup(2);
  // The capture lands in the current folder, which is the working folder while a run stands in it.
  int told = open("stderr.txt", O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  must(kept >= 0 && told >= 0, "stderr cannot be caught");
  dup2(told, 2);
  auto give_back = [&] {
    std::fflush(stderr);
    dup2(kept, 2);
    close(kept);
  };
  try {
    reader();
  } catch (...) {
    give_back();
    close(told);
    throw;
  }
  give_back();
  std::string text;
  char chunk[4096];
  // After the writes through descriptor 2 the shared offset sits at the end, so reading starts
  // again from the top.
  lseek(told, 0, SEEK_SET);
  for (ssize_t got; (got = read(told, chunk, sizeof chunk)) > 0;) text.append(chunk, got);
  close(told);
  return text;
}

// Leaves null behind, so dropping every slot of a table, filled or not, is harmless.
void drop(BITMAP*& picture) {
  if (picture) destroy_bitmap(picture);
  picture = nullptr;
}

void drop(SAMPLE*& sound) {
  if (sound) destroy_sample(sound);
  sound = nullptr;
}

void must(bool ok, const char* what, const std::string& detail) {
  if (ok) return;
  std::fprintf(stderr, "FINDING: %s: %s\n", what, detail.c_str());
  // Aborting rather than returning makes the fuzzer keep this input as a crash.
  std::abort();
}

int line_count(const std::uint8_t* data, std::size_t size) {
  // Counts the newlines plus one: empty input is one line, and "a\n" is two, the last one empty.
  int lines = 1;
  for (std::size_t i = 0; i < size; i++) lines += data[i] == '\n';
  return lines;
}

// Lines are numbered from 1 and keep any '\r'; a number past the last line gives "".
std::string line_at(const std::uint8_t* data, std::size_t size, int n) {
  std::size_t start = 0;
  for (int line = 1; line < n; line++) {
    const void* end = std::memchr(data + start, '\n', size - start);
    if (!end) return "";
    start = static_cast<const std::uint8_t*>(end) - data + 1;
  }
  const void* end = std::memchr(data + start, '\n', size - start);
  std::size_t stop = end ? static_cast<const std::uint8_t*>(end) - data : size;
  return std::string(reinterpret_cast<const char*>(data) + start, stop - start);
}

namespace {

struct input_text {
  const std::uint8_t* data;
  std::size_t size;
  const char* bytes() const { return reinterpret_cast<const char*>(data); }
};

// Whether `token` stands in the input between blanks, a byte order mark at
// its start left out as the readers leave it out.
bool is_token(input_text in, const std::string& token) {
  // The UTF-8 byte order mark, skipped as the readers skip it.
  std::size_t i = in.size >= 3 && std::memcmp(in.data, "\xEF\xBB\xBF", 3) == 0 ? 3 : 0;
  while (i < in.size) {
    while (i < in.size && std::isspace(in.data[i])) i++;
    std::size_t start = i;
    while (i < in.size && !std::isspace(in.data[i])) i++;
    // Only a whole token equal to `token` counts; "map" does not match inside "map.bmp".
    if (i > start && token.compare(0, std::string::npos, in.bytes() + start, i - start) == 0)
      return true;
  }
  return false;
}

void check_missing_picture(const std::string& path, input_text in, const std::string& message) {
  // A picture called missing must be named in the file, and must really fail to load when tried
  // again here.
  must(is_token(in, path), "the missing picture named is no token of the file", message);
  BITMAP* picture = load_picture(path.c_str());
  if (picture) destroy_bitmap(picture);
  must(picture == nullptr, "a picture that loads was called missing", message);
}

void check_line_message(const std::string& text, int line, input_text in,
                        const std::string& message) {
  must(line >= 1 && line <= line_count(in.data, in.size), "the line named is not in the file",
       message);
  const std::string found = "found \"";
  std::size_t quote = text.find(found);
  if (quote != std::string::npos) {
    // The text must end in the closing quote with at least one character between the quotes, as in
    // found "x".
    must(text.size() > quote + found.size() + 1 && text.back() == '"',
         "the token found is not quoted whole", message);
    std::string token = text.substr(quote + found.size(), text.size() - quote - found.size() - 1);
    must(line_at(in.data, in.size, line).find(token) != std::string::npos,
         "the token found is not on the line named", message);
  }
  if (text.find("NUL byte") != std::string::npos)
    must(line_at(in.data, in.size, line).find('\0') != std::string::npos,
         "the NUL byte is not on the line named", message);
  // The end of the file can only be told on the last line.
  if (text.find("found the end of the file") != std::string::npos)
    must(line == line_count(in.data, in.size), "the end of the file is not on the line named",
         message);
}

}  // namespace

// After the prefix a refusal reads either "Could not load PATH", when pictures are allowed, or
// "FILE line N: text", whose text is then checked against line N of the input.
void check_refusal(const std::string& message, const char* prefix, const char* file,
                   const std::uint8_t* data, std::size_t size, bool pictures) {
  input_text in{data, size};
  std::string head = prefix;
  must(message.compare(0, head.size(), head) == 0, "a refusal without its prefix", message);
  std::string rest = message.substr(head.size());
  const std::string missing = "Could not load ";
  if (pictures && rest.compare(0, missing.size(), missing) == 0) {
    check_missing_picture(rest.substr(missing.size()), in, message);
    return;
  }
  std::string named = std::string(file) + " line ";
  must(rest.compare(0, named.size(), named) == 0, "a refusal that names no file and line",
       message);
  char* end = nullptr;
  long line = std::strtol(rest.c_str() + named.size(), &end, 10);
  // There must be digits, and ": " right after them.
  must(end != rest.c_str() + named.size() && std::strncmp(end, ": ", 2) == 0,
       "a refusal that names no line", message);
  check_line_message(end + 2, static_cast<int>(line), in, message);
}
