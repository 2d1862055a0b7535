// Reading a level file into the world records.
#pragma once
#include <cstddef>

// Reads the level at `path` and, only when the whole file is sound, replaces
// the level's records with it and loads its pictures and music. On a refused
// file nothing changes and `error` names the file, the line and the fault.
bool load_level(const char* path, char* error, std::size_t error_room);

// Loads the level or ends the program with the reader's message.
void create_world(const char* path);
