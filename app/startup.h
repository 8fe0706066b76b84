#pragma once

#include <memory>

struct SharedState;
class MainMenuWindow;
class RandomSource;
class TableWindows;

// The start-up of a run, shared by the program and its tests: sets the bet unit and the
// hand state, then creates the main menu and shows it without modality, which loads it
// (placement and win/loss amount). The caller keeps the returned menu, and everything
// handed in, for the whole run.
std::unique_ptr<MainMenuWindow> Main(SharedState& state, RandomSource& random,
                                     TableWindows& windows);
