// Which music, jingle and effect starts and stops when, under each switch.
#include <gtest/gtest.h>

#include <map>

#include "data/attributes.h"
#include "data/game_info.h"
#include "data/settings.h"
#include "play_fixture.h"
#include "replay_runner.h"
#include "screens/menu_files.h"
#include "screens/options.h"
#include "shell/program.h"
#include "world/records.h"

namespace {

// Every sample gets a length of its own, by which the calls tell them apart.
enum : int { menu_music = 1101, mission_jingle, game_over_jingle, won_jingle, jump_effect,
             laser_effect, level1_music, level2_music };
const std::map<int, const char*> sample_names = {
    {menu_music, "menu"},           {mission_jingle, "briefing"}, {game_over_jingle, "game over"},
    {won_jingle, "congratulations"}, {jump_effect, "jump"},        {laser_effect, "laser"},
    {level1_music, "level 1"},      {level2_music, "level 2"},
};

// What was started and stopped, in order; a stop said again at once (the
// level music is stopped by each step of a level's end) counts once.
std::vector<std::string> heard(const sample_recorder& r) {
  std::vector<std::string> events;
  for (const sample_call& c : r.calls) {
    auto name = sample_names.find(c.length);
    std::string event = (c.started ? "start " : "stop ") +
                        std::string(name == sample_names.end() ? "?" : name->second);
    if (c.started)
      event += " " + std::to_string(c.volume) + " " + std::to_string(c.pan) + " " +
               std::to_string(c.frequency) + (c.loop ? " looping" : " once");
    if (events.empty() || events.back() != event) events.push_back(event);
  }
  return events;
}

struct Sounds : PlayFixture {
  kept<menu_screen> k1{menu};
  kept<game_attributes> k2{gameop};
  kept<decltype(sounds)> k3{sounds};
  kept<int> k4{musicon}, k5{soundon}, k6{missions};
  std::vector<SAMPLE*> made;

  SAMPLE* sample(int length) {
    made.push_back(create_sample(8, 0, 11025, length));
    return made.back();
  }
  void SetUp() override {
    PlayFixture::SetUp();
    menu.music = sample(menu_music);
    gameop.mission_sample = sample(mission_jingle);
    gameop.game_over_sample = sample(game_over_jingle);
    gameop.congratulations_sample = sample(won_jingle);
    sounds[1] = sample(jump_effect);
    sounds[0] = sample(laser_effect);
    write_silent_wav("data/sound/level1.wav", level1_music);
    write_silent_wav("data/sound/level2.wav", level2_music);
  }
  void TearDown() override {
    for (SAMPLE* s : made) destroy_sample(s);
  }
  // A test level that plays the music of the given level number.
  void levels(std::initializer_list<level_parts> parts) {
    campaign(parts);
    for (int level = 1; level <= static_cast<int>(parts.size()); level++) {
      std::string text = read_file(maps[level]);
      std::string none = "data/sound/none.wav";
      text.replace(text.find(none), none.size(), "data/sound/level" + std::to_string(level) + ".wav");
      write_file(maps[level], text);
    }
  }
};

struct switch_case {
  int music, sound;
  std::vector<std::string> expected;
};

TEST_F(Sounds, AGameFromTheMainMenuQuitFromTheInGameMenu) {
  const switch_case cases[] = {
      {1, 1,
       {"start menu 100 128 1000 looping", "stop menu", "start briefing 100 128 1000 once",
        "stop briefing", "start level 1 255 128 1000 looping", "start jump 255 128 1000 once",
        "stop level 1", "start game over 100 128 1000 once", "stop game over",
        "start menu 100 128 1000 looping"}},
      {1, 0,
       {"start menu 100 128 1000 looping", "stop menu", "start briefing 100 128 1000 once",
        "stop briefing", "start level 1 255 128 1000 looping", "stop level 1",
        "start game over 100 128 1000 once", "stop game over", "start menu 100 128 1000 looping"}},
      {0, 1, {"stop menu", "stop briefing", "start jump 255 128 1000 once", "stop level 1"}},
      {0, 0, {"stop menu", "stop briefing", "stop level 1"}},
  };
  for (const switch_case& c : cases) {
    SCOPED_TRACE(testing::Message() << "music " << c.music << ", sound " << c.sound);
    levels({level_parts{}});
    missions = 1;  // level 1's briefing
    musicon = c.music;
    soundon = c.sound;
    auto keys = key_script({
        "-", "Enter",                       // main menu: new game
        "-", "Enter",                       // the briefing
        "-", "A", "-", "-", "Esc", "-",     // a jump, the in-game menu
        "Down", "-", "Down", "-", "Enter",  // quit
        "-", "Enter",                       // the game-over screen
        "-", "Esc",                         // main menu: exit
    });
    platform_run_script(keys.data(), static_cast<int>(keys.size()));
    sample_recorder calls;
    main_menu_loop();
    EXPECT_EQ(heard(calls), c.expected);
  }
}

TEST_F(Sounds, ACampaignFinishedWithALaserShot) {
  level_parts first;
  // A standing machine in the way, which one laser destroys.
  first.monsters = "200 560 32 40\n1 0 0 4\ndata/map.bmp\n";
  first.monster_count = 1;
  first.finish_x = 400;
  first.finish_y = 560;
  level_parts second;
  second.finish_x = 200;
  second.finish_y = 560;
  const switch_case cases[] = {
      {1, 1,
       {"start level 1 255 128 1000 looping", "start laser 99 128 1000 once", "stop level 1",
        "start level 2 255 128 1000 looping", "stop level 2",
        "start congratulations 100 128 1000 once", "stop congratulations"}},
      {1, 0,
       {"start level 1 255 128 1000 looping", "stop level 1", "start level 2 255 128 1000 looping",
        "stop level 2", "start congratulations 100 128 1000 once", "stop congratulations"}},
      {0, 1, {"start laser 99 128 1000 once", "stop level 1", "stop level 2"}},
  };
  for (const switch_case& c : cases) {
    SCOPED_TRACE(testing::Message() << "music " << c.music << ", sound " << c.sound);
    levels({first, second});
    electricity = 5;
    musicon = c.music;
    soundon = c.sound;
    sample_recorder calls;
    // The shot comes a few ticks into the run: a laser needs six ticks since
    // the last one, and the start of the program counts as one.
    play_replay_text("0 Right\n8 Right Space\n9 Right\n100 -\n120 Right\n150 -\n170 Enter\n171 -\n400 end\n");
    EXPECT_EQ(gameop.current_level, 2);
    EXPECT_EQ(heard(calls), c.expected);
  }
}

// The effects are loaded by the first run that needs them, each from its
// own file: a jump sounds like a jump and a shot like a shot.
TEST_F(Sounds, AJumpAndAShotPlayTheFilesOfTheirOwn) {
  sounds[0] = sounds[1] = nullptr;
  write_silent_wav("data/sound/jump.wav", jump_effect);
  write_silent_wav("data/sound/shok.wav", laser_effect);
  level_parts level;
  level.monsters = "200 560 32 40\n1 0 0 4\ndata/map.bmp\n";
  level.monster_count = 1;
  levels({level});
  electricity = 5;
  musicon = 0;
  soundon = 1;
  sample_recorder calls;
  play_replay_text("0 A\n1 -\n60 Space\n61 -\n80 end\n");
  for (SAMPLE* s : {sounds[0], sounds[1]})
    if (s) made.push_back(s);
  EXPECT_EQ(heard(calls), (std::vector<std::string>{"start jump 255 128 1000 once",
                                                    "start laser 99 128 1000 once", "stop level 1"}));
}

TEST_F(Sounds, TheOptionsMusicSwitchStopsAndStartsTheMenuMusic) {
  const struct {
    int music;
    std::vector<std::string> expected;
  } cases[] = {
      {1, {"stop menu"}},
      {0, {"start menu 100 128 1000 looping"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.music);
    musicon = c.music;
    soundon = 1;
    // The music item, then the sound item: only music is heard.
    auto keys = key_script({"-", "Enter", "-", "Down", "-", "Enter", "-", "Esc"});
    platform_run_script(keys.data(), static_cast<int>(keys.size()));
    sample_recorder calls;
    options();
    EXPECT_EQ(heard(calls), c.expected);
    EXPECT_EQ(soundon, 0);
  }
}

}  // namespace
