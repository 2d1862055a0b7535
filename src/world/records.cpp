/*
 * Defines the level and hero records declared in records.h, with their starting values: every
 * count 0, so each table starts empty, and the hero at (300, 590) with 100 health.
 */
#include "world/records.h"

level_object world[world_slots];
level_object powerup[powerup_slots];
level_object illuzionary[illusion_slots];
level_object animation[animation_slots];
level_mover monster[monster_slots];
level_mover movep[platform_slots];
laser_shot laser[laser_slots];
dialog_line dialog[dialog_slots];

stage_record stage;
finish_record finish;
// Above 120: no explosion is showing.
steam_record steam{0, 0, 121, nullptr};
player_record playerf;

int player_x = 300, player_y = 590;
int health = 100;
int electricity = 0;
// The hero starts facing right: right_counter 1, left_counter 0.
int right_counter = 1, left_counter = 0, jump_counter = 0;
int mapx = 0, mapy = 0;
int monsters = 0;
int objacc = 0, movacc = 0, pwuacc = 0, illacc = 0, anmacc = 0, monacc = 0, nrlaser = 0, diaacc = 0;
int times = 0;
int shot_tick = 0;
SAMPLE* sounds[2] = {nullptr, nullptr};
int di = 0, di2 = 0;
