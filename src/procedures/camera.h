// The camera: where world points and sprite frames land on the screen.
#pragma once

// Source x and y of the parallax background of the given size.
int backx(int background_w);
int backy(int background_h);
// Source corner of the hero's frame in the hero sheet.
int imagex(int jump, int left, int right);
int imagey(int left, int right);

// Screen position of the world point (x, y) around the hero.
int screen_x_of(int x);
int screen_y_of(int y);
// The game's horizontal culling rule: whether something with left edge x and
// width w lies in the view's columns, give or take a width.
bool in_view(int x, int w);
// Whether a w by h thing with its top-left at world (x, y) shows any pixel
// on the screen.
bool on_screen(int x, int y, int w, int h);
