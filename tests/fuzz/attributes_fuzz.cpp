// GAMEATR.txt: the hero's frame size, the frame delays, the dialogue and HUD
// pictures and the jingles. What it accepts, the play loop divides by and
// draws; what it refuses ends the start-up with the file and line.
#include "data/attributes.h"
#include "fuzz_support.h"
#include "world/rules.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  in_work_folder here;
  write_input("GAMEATR.txt", data, size);
  // The fields that other files and the play loop own.
  gameop = game_attributes{};
  gameop.level_count = 7;
  gameop.current_level = 3;
  weight = height = 0;
  std::string message = fatal_message_of(take_atributes);
  BITMAP** pictures[] = {&gameop.speaker1_image,   &gameop.speaker2_image,
                         &gameop.speaker1_balloon, &gameop.speaker2_balloon,
                         &gameop.health_icon,      &gameop.time_icon,
                         &gameop.electricity_icon, &gameop.score_icon};
  if (message.empty()) {
    must(weight >= 1 && weight <= hero_frame_most && height >= 1 && height <= hero_frame_most,
         "a hero frame size out of bounds");
    for (int delay : {gameop.monster_frame_delay, gameop.powerup_frame_delay,
                      gameop.animation_frame_delay})
      must(delay >= 1 && delay <= frame_delay_most, "a frame delay out of bounds");
    for (BITMAP** picture : pictures) must(*picture != nullptr, "a picture left out");
  } else {
    check_refusal(message, "Error : ", "GAMEATR.txt", data, size, true);
  }
  must(gameop.level_count == 7 && gameop.current_level == 3 && !gameop.dialogue_panel,
       "the attribute file wrote fields it does not own");
  for (BITMAP** picture : pictures) drop(*picture);
  drop(gameop.mission_sample);
  drop(gameop.game_over_sample);
  drop(gameop.congratulations_sample);
  return 0;
}
