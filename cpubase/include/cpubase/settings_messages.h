// What the plug-in says when the chip's settings are not loaded: at the open
// that failed to load them, and at every save, check and generation that
// refuses because of it. The texts are string resources of each library
// (its own table holds the Japanese texts, the 1033 satellite the English
// ones); a missing or unsafe resource falls back to the Japanese text.
#pragma once

// The chip is not in the chip description (chip name, chip description file).
constexpr unsigned kChipNotListedStringId = 1020;
// The chip description did not read (chip name, the reader's error text).
constexpr unsigned kChipDescriptionUnreadStringId = 1021;
// A save refused (chip name, the file the settings come from: the settings
// file of a listed chip, else the chip description file).
constexpr unsigned kSaveRefusedStringId = 1022;
// A check refused (chip name).
constexpr unsigned kCheckRefusedStringId = 1023;
// A generation refused (chip name).
constexpr unsigned kGenerateRefusedStringId = 1024;
// The settings file read but gives the chip no core (chip name, settings file).
constexpr unsigned kNoCoreStringId = 1025;

constexpr const char* kChipNotListedText =
    "チップ \"%s\" はチップ記述ファイル \"%s\" にないため、チップの設定を読み込めませんでした。";
constexpr const char* kChipDescriptionUnreadText =
    "チップ記述ファイルを読み込めないため、チップ \"%s\" の設定を読み込めませんでした。\n%s";
constexpr const char* kSaveRefusedText =
    "チップ \"%s\" の設定を \"%s\" から読み込めなかったため、プロジェクトを保存しませんでした。";
constexpr const char* kCheckRefusedText = "チップ \"%s\" の設定が読み込まれていません。";
constexpr const char* kGenerateRefusedText =
    "チップ \"%s\" の設定が読み込まれていないため、何も生成しませんでした。";
constexpr const char* kNoCoreText =
    "チップ \"%s\" の設定ファイル \"%s\" にはチップのコアがないため、チップの設定を読み込めませんでした。";

constexpr const char* kChipNotListedText1033 =
    "The chip \"%s\" is not listed in the chip description file \"%s\", so its settings were not loaded.";
constexpr const char* kChipDescriptionUnreadText1033 =
    "The settings of chip \"%s\" were not loaded: the chip description file did not read.\n%s";
constexpr const char* kSaveRefusedText1033 =
    "The project was not saved: the settings of chip \"%s\" did not load from \"%s\".";
constexpr const char* kCheckRefusedText1033 = "The settings of chip \"%s\" are not loaded.";
constexpr const char* kGenerateRefusedText1033 =
    "The settings of chip \"%s\" are not loaded, so nothing was generated.";
constexpr const char* kNoCoreText1033 =
    "The settings of chip \"%s\" in \"%s\" give the chip no core, so they were not loaded.";
