#pragma once

namespace lexitro {

class DriverCommandTable;

// One registration function per area of the driver's commands, each in its own file.
void RegisterRunCommands(DriverCommandTable& table);    // DriverRunCommands.cpp: start, frames, clocks
void RegisterInputCommands(DriverCommandTable& table);  // DriverInputCommands.cpp: taps, keys, find, screenshot
void RegisterDataCommands(DriverCommandTable& table);   // DriverDataCommands.cpp: preferences, events
void RegisterGameCommands(DriverCommandTable& table);   // DriverGameCommands.cpp: typing, answers, the board
void RegisterScreenCommands(DriverCommandTable& table);  // DriverScreenCommands.cpp: toast, coins, tutorials
void RegisterAdsCommands(DriverCommandTable& table);    // DriverAdsCommands.cpp: ads, away, logs
void RegisterItemsCommands(DriverCommandTable& table);  // DriverItemsCommands.cpp: hint items, tracking
void RegisterServicesCommands(DriverCommandTable& table);  // DriverServicesCommands.cpp: network, attribution, links
void RegisterShareCommands(DriverCommandTable& table);  // DriverShareCommands.cpp: profile, share sheet, clipboard
void RegisterPanelsCommands(DriverCommandTable& table);    // DriverPanelsCommands.cpp: the panels in front
void RegisterSettingsCommands(DriverCommandTable& table);  // DriverSettingsCommands.cpp: settings, rating, urls
void RegisterRoundEndCommands(DriverCommandTable& table);  // DriverRoundEndCommands.cpp: the round-end panels
void RegisterGiftCommands(DriverCommandTable& table);     // DriverGiftCommands.cpp: the gift box
void RegisterThemeCommands(DriverCommandTable& table);  // DriverThemeCommands.cpp: dark theme, colour-blind marks
void RegisterDailyCommands(DriverCommandTable& table);  // DriverDailyCommands.cpp: the daily word

}  // namespace lexitro
