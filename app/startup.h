#pragma once

#include <memory>

struct SharedState;
class MainMenuWindow;
class RandomSource;
class TableCompanion;
class TableWindows;

// The start-up of a run, shared by the program and its tests: sets the bet unit and the
// hand state, then creates the main menu and shows it without modality, which loads it
// (placement, win/loss amount, the coach's switch). `companion` opens beside every table
// (the coach; nullptr for nothing). The caller keeps the returned menu, and everything
// handed in, for the whole run.
std::unique_ptr<MainMenuWindow> Main(SharedState& state, RandomSource& random,
                                     TableWindows& windows, TableCompanion* companion = nullptr);
