// What every fuzz target shares: the scripted machine started once, a
// private working folder whose files link to the content tree's, the input
// written as the file a reader reads, a fatal error caught as a refusal
// instead of ending the run, and the checks every refusal must pass.
// A broken promise aborts, which libFuzzer reports as a finding.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include <allegro.h>

// libFuzzer's start of every target (defined here): starts the scripted
// machine at 16 bits and makes a fresh folder that mirrors the content tree
// with links.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);

// The readers' working folder while it lives. libFuzzer's own paths (the
// corpus, the findings) stay relative to the folder it was started in.
struct in_work_folder {
  in_work_folder();
  ~in_work_folder();
  in_work_folder(const in_work_folder&) = delete;
  in_work_folder& operator=(const in_work_folder&) = delete;
};

// Puts the input's bytes into the file `name` of the working folder, in
// place of the content tree's file of that name.
void write_input(const char* name, const std::uint8_t* data, std::size_t size);
// The bytes of the content tree's own file `name`, and of the working
// folder's.
std::string shipped_file(const char* name);
std::string working_file(const char* name);

// The text a fatal error would have shown ("Error : ..."), thrown out of
// the reader by the message watcher that LLVMFuzzerInitialize installs.
struct fatal_stop {
  std::string message;
};

// Runs the reader; "" when it returned, else the message it ended the
// program with.
template <typename Reader>
std::string fatal_message_of(Reader reader) {
  try {
    reader();
  } catch (const fatal_stop& stop) {
    return stop.message;
  }
  return "";
}

// Destroys what a reader loaded, and forgets it.
void drop(BITMAP*& picture);
void drop(SAMPLE*& sound);

// What the reader writes to stderr while it runs, kept from libFuzzer's own
// output.
std::string told_on_stderr(void (*reader)());

// Aborts with `what` and `detail` when `ok` is false.
void must(bool ok, const char* what, const std::string& detail = "");

// The input's lines, counted from 1, and line `n` without its line end.
int line_count(const std::uint8_t* data, std::size_t size);
std::string line_at(const std::uint8_t* data, std::size_t size, int n);

// A refusal must say why in one of two ways, after `prefix`:
//   "<file> line N: ..."  with N a line the input has; a token quoted as
//                         found "..." stands on that line, a NUL byte too,
//                         and the end of the file is found on its last line;
//   "Could not load P"    when `pictures` allows it, with P a token of the
//                         input that names no readable picture.
void check_refusal(const std::string& message, const char* prefix, const char* file,
                   const std::uint8_t* data, std::size_t size, bool pictures);
