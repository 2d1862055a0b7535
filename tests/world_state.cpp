/*
 * Snapshots the level globals when constructed, writes them all back with put_back, and names the
 * first part that no longer matches with difference. All three walk the same parts in the same
 * order: the arrays and records byte for byte, then the int scalars through one shared pointer
 * table.
 */
#include "world_state.h"

#include <cstring>

// A global's position here is its index in scalar_ and the number in difference's "scalar N"
// report, so a new global is appended here and world_scalar_count is raised.
static int* const scalars[] = {&player_x, &player_y, &health, &electricity, &mapx,   &mapy,
                               &monsters, &objacc,   &movacc, &pwuacc,      &illacc, &anmacc,
                               &monacc,   &nrlaser,  &diaacc, &times,       &di,     &di2};
// Stops a table whose length differs from scalar_, which the loops would otherwise read or write
// past.
static_assert(sizeof scalars / sizeof scalars[0] == world_scalar_count);

world_state::world_state() {
  std::memcpy(world_, world, sizeof world);
  std::memcpy(powerup_, powerup, sizeof powerup);
  std::memcpy(illuzionary_, illuzionary, sizeof illuzionary);
  std::memcpy(animation_, animation, sizeof animation);
  std::memcpy(monster_, monster, sizeof monster);
  std::memcpy(movep_, movep, sizeof movep);
  std::memcpy(dialog_, dialog, sizeof dialog);
  stage_ = stage;
  finish_ = finish;
  playerf_ = playerf;
  for (int i = 0; i < world_scalar_count; i++) scalar_[i] = *scalars[i];
}

void world_state::put_back() const {
  std::memcpy(world, world_, sizeof world);
  std::memcpy(powerup, powerup_, sizeof powerup);
  std::memcpy(illuzionary, illuzionary_, sizeof illuzionary);
  std::memcpy(animation, animation_, sizeof animation);
  std::memcpy(monster, monster_, sizeof monster);
  std::memcpy(movep, movep_, sizeof movep);
  std::memcpy(dialog, dialog_, sizeof dialog);
  stage = stage_;
  finish = finish_;
  playerf = playerf_;
  for (int i = 0; i < world_scalar_count; i++) *scalars[i] = scalar_[i];
}

std::string world_state::difference() const {
  if (std::memcmp(world_, world, sizeof world)) return "world";
  if (std::memcmp(powerup_, powerup, sizeof powerup)) return "powerup";
  if (std::memcmp(illuzionary_, illuzionary, sizeof illuzionary)) return "illuzionary";
  if (std::memcmp(animation_, animation, sizeof animation)) return "animation";
  if (std::memcmp(monster_, monster, sizeof monster)) return "monster";
  if (std::memcmp(movep_, movep, sizeof movep)) return "movep";
  if (std::memcmp(dialog_, dialog, sizeof dialog)) return "dialog";
  // memcmp compares raw bytes, so padding inside a record counts as a difference too.
  if (std::memcmp(&stage_, &stage, sizeof stage)) return "stage";
  if (std::memcmp(&finish_, &finish, sizeof finish)) return "finish";
  if (std::memcmp(&playerf_, &playerf, sizeof playerf)) return "playerf";
  // Reached only when every array and record matches; a changed health alone reports "scalar 2".
  for (int i = 0; i < world_scalar_count; i++)
    if (scalar_[i] != *scalars[i]) return "scalar " + std::to_string(i);
  return "";
}
