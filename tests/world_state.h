// Every world global the level loader could write, copied byte for byte: a
// refused level file must leave all of it alone. The unit tests and the
// level's fuzz target compare with it and put it back.
#pragma once
#include <string>

#include "world/records.h"

constexpr int world_scalar_count = 18;

struct world_state {
  level_object world_[world_slots], powerup_[powerup_slots];
  level_object illuzionary_[illusion_slots], animation_[animation_slots];
  level_mover monster_[monster_slots], movep_[platform_slots];
  dialog_line dialog_[dialog_slots];
  stage_record stage_;
  finish_record finish_;
  player_record playerf_;
  int scalar_[world_scalar_count];

  world_state();  // the world as it is now
  void put_back() const;
  // The first part that differs from the world now, or "" when none does.
  std::string difference() const;
};
