#!/usr/bin/python3
"""Moves the keyboard focus as another program taking it would, right after
F11 if asked. Usage: focus.py WINDOW_ID STEP...
  to_window  press F11 and wait until the game shows in a window
  leave      take the focus away from the game (to no window)
  take       give the focus back to the game
All steps run in one process, so they follow each other within milliseconds."""
import sys
import time

from Xlib import X, XK, display
from Xlib.ext import xtest

d = display.Display()
window = d.create_resource_object("window", int(sys.argv[1]))


def windowed():
    # In a window the game draws in a child of its window; fullscreen, that
    # child is moved to a window of its own over the whole screen.
    return len(window.query_tree().children) > 0


def press_f11():
    code = d.keysym_to_keycode(XK.string_to_keysym("F11"))
    xtest.fake_input(d, X.KeyPress, code)
    d.sync()
    time.sleep(0.05)
    xtest.fake_input(d, X.KeyRelease, code)
    d.sync()


for step in sys.argv[2:]:
    if step == "to_window":
        if windowed():
            sys.exit("the game is already in a window")
        press_f11()
        deadline = time.time() + 3
        while not windowed():
            if time.time() > deadline:
                sys.exit("F11 did not put the game in a window")
            time.sleep(0.005)
    else:
        d.set_input_focus(window if step == "take" else X.NONE, X.RevertToNone, X.CurrentTime)
        d.sync()
