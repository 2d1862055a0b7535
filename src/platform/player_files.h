// The player's own files (settings, progress, display, keys), by name, in
// the player's folder (folders.h). The game never writes over what it could
// not read: a file that exists but cannot be read is told on stderr and left
// alone until a later read of it succeeds.
#pragma once
#include "platform/text_files.h"

// Reads the player's file `name` (read_text_file); missing when the player's
// files are not kept. An unreadable file is told once, however often it is
// read again.
file_state read_player_file(const char* name, file_text& out);

// Writes `text` as the player's file `name` whole: it goes to a temporary
// file beside the old one, which it then replaces, so that an interrupted
// write leaves the old file. The player may keep the file elsewhere and link
// to it: the write goes through the links to a regular file, or to a new
// file inside the player's folder, and nowhere else. A failure or a refusal
// costs only this write and one line on stderr.
void replace_file(const char* name, const char* text);
