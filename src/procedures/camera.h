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
// Whether something with left edge x and width w lies in the view's columns.
bool in_view(int x, int w);
