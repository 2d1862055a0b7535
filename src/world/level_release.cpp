/*
 * Frees a level's bitmaps and its music sample, nulling each pointer so that a second release
 * finds nothing left to free. Only the live entries 1 .. count of each table are walked, and a
 * leaving entry's bitmap is freed only while keep_leaving_pictures is clear.
 */
#include "world/level_release.h"

#include <allegro.h>

#include "platform/sound.h"
#include "world/records.h"

static void release(BITMAP*& bitmap) {
  if (bitmap) destroy_bitmap(bitmap);
  bitmap = nullptr;
}

void release_level_pictures() {
  release(stage.background);
  if (stage.music) {
    // The sample is halted before it is destroyed, since the level's loop may still be playing.
    halt_sample(stage.music);
    destroy_sample(stage.music);
    stage.music = nullptr;
  }
  for (int i = 1; i <= pwuacc; i++) release(powerup[i].bitmap);
  for (int i = 1; i <= monacc; i++) release(monster[i].bitmap);
  for (int i = 1; i <= movacc; i++) release(movep[i].bitmap);
  for (int i = 1; i <= anmacc; i++) release(animation[i].bitmap);
}

void release_static_pictures() {
  for (int i = 1; i <= objacc; i++) release(world[i].bitmap);
  for (int i = 1; i <= illacc; i++) release(illuzionary[i].bitmap);
}

bool keep_leaving_pictures = false;

template <typename T>
static void release_unless_shared(T* table, int count, int index) {
  if (keep_leaving_pictures) return;
  BITMAP* picture = table[index].bitmap;
  // Another live entry holding the same bitmap keeps it, since freeing it would leave that entry
  // drawing a destroyed picture.
  for (int i = 1; i <= count; i++)
    if (i != index && table[i].bitmap == picture) return;
  release(table[index].bitmap);
}

void release_leaving(level_object* table, int count, int index) {
  release_unless_shared(table, count, index);
}

void release_leaving(level_mover* table, int count, int index) {
  release_unless_shared(table, count, index);
}
