#include "shell/dialogue.h"

#include "data/attributes.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "procedures/masked_copy.h"
#include "procedures/tile_fill.h"
#include "world/records.h"
#include "world/rules.h"

static bool spoken(int index) { return shown_speaker(dialog[index].speaker); }

// Writes the run of lines that starts at di: one speaker's turn.
static void compose_page() {
  BITMAP* panel = gameop.dialogue_panel;
  create_negative(panel, 0, 0, panel_w, panel_h);
  // A line nobody says would make an empty page that every turn lands on
  // again, so such lines are passed over.
  while (di <= diaacc && !spoken(di)) di++;
  int line = 0;
  if (di <= diaacc) {
    int speaker = dialog[di].speaker;
    for (; di <= diaacc && dialog[di].speaker == speaker; line++, di++)
      textprintf_ex(panel, font, 0, line * page_line_pitch, makecol(0, 128, 0), -1,
                    "%s", dialog[di].text);
  }
  di2 = di - 1;
  // With nothing left to say di stays past the end, which closes the
  // conversation in this same frame.
  if (line > 0) di = di2;
}

void dialogue(BITMAP* buffer, BITMAP* backdrop) {
  // Starts latched so that a key still down from play cannot turn the first
  // page; it survives from one conversation to the next.
  static key_latch latch;
  if (di != di2) compose_page();

  blit(backdrop, buffer, 0, 0, 0, 0, screen_w, 134);
  masked_copy(gameop.speaker1_image, buffer, 0, 0, 32, 32, 128, 84);
  masked_copy(gameop.speaker2_image, buffer, 0, 0, 480, 32, 128, 84);
  int speaker = di >= 1 && di <= diaacc ? dialog[di].speaker : 0;
  if (speaker == 1) {
    masked_copy(gameop.speaker1_balloon, buffer, 0, 0, 160, 6, 288, 120);
    masked_copy(gameop.dialogue_panel, buffer, 0, 0, 208, 24, panel_w, panel_h);
  } else if (speaker == 2) {
    masked_copy(gameop.speaker2_balloon, buffer, 0, 0, 180, 6, 288, 120);
    masked_copy(gameop.dialogue_panel, buffer, 0, 0, 190, 24, panel_w, panel_h);
  }

  if (take_press(latch, action::fire) || take_press(latch, action::confirm)) {
    di++;
  } else {
    free_when_up(latch, {action::fire, action::confirm});
  }
  if (di > diaacc) di = 0;
}
