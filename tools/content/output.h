// Where generated files go: paths under OUTDIR, folders made on demand.
#pragma once
#include <allegro.h>
#include <string>

class Output {
 public:
  explicit Output(std::string root) : root_(std::move(root)) {}

  // Full path of `relative`, with every folder above it created.
  std::string prepare(const std::string& relative) const;

  // Checks the picture against the palette, then writes it as BMP; exits
  // with a message on failure so a broken content tree is never half-made.
  void save_picture(const std::string& relative, BITMAP* picture) const;
  // The same check, then a PNG in which the mask colour is transparent.
  void save_png(const std::string& relative, BITMAP* picture) const;

 private:
  std::string root_;
};

[[noreturn]] void fail(const std::string& message);
