// The six level tunes, one mood each; level_music.cpp saves them.
#pragma once
#include "tune_kit.h"

Song substation_tune();
Song cooling_towers_tune();
Song turbine_hall_tune();
Song cable_tunnels_tune();
Song storm_rooftops_tune();
Song reactor_core_tune();
