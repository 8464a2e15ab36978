// The settings file "Qadrix.ini" in the working directory: five lines
// (locator A, locator B, window top, window left, "1"/"0" for the switch
// "Save To File"), each ending with CR LF, bytes of ISO 8859-1.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace qadrix {

inline constexpr const char* SettingsFileName = "Qadrix.ini";

// The longest line of the settings file that is read, in bytes without its
// line end: far more than any value needs (a locator field holds 8
// characters, a position at most 11 and perhaps some blanks). A longer line
// is damaged, and only the first five lines are read, so reading the file
// takes in a few pages at most, whatever its size.
inline constexpr std::size_t SettingsLineLimit = 4096;

// The window's values that the settings file keeps. Texts are ISO 8859-1
// bytes; top and left are the screen position of the window's outer frame.
class TSettingsTarget {
 public:
  virtual ~TSettingsTarget() = default;
  virtual std::string LocatorAText() const = 0;
  virtual std::string LocatorBText() const = 0;
  virtual std::int32_t WindowTop() const = 0;
  virtual std::int32_t WindowLeft() const = 0;
  virtual bool SaveToFile() const = 0;
  virtual void SetLocatorAText(const std::string& Text) = 0;
  virtual void SetLocatorBText(const std::string& Text) = 0;
  virtual void SetWindowTop(std::int32_t Top) = 0;
  virtual void SetWindowLeft(std::int32_t Left) = 0;
  virtual void SetSaveToFile(bool On) = 0;
};

// An integer of lines 3 and 4: leading blanks, an optional sign, then
// decimal digits (32-bit range) or a hexadecimal pattern introduced by "$",
// "x", "X", "0x" or "0X" (at most 8 significant digits). Throws
// TConversionError quoting Text for anything else.
std::int32_t SettingsInteger(std::string_view Text);

// Reads the file, if it exists, applying each value to Target as soon as it
// is read. Throws TConversionError (TOverlongLineError for a line longer than
// SettingsLineLimit) or TInOutError, also when something other than a
// regular file holds the name; what was applied stays.
void LoadSettings(TSettingsTarget& Target);

// The contents of a settings file for Target's values: the five lines, each
// ending with CR LF.
std::string SettingsText(const TSettingsTarget& Target);

// Applies the lines of Contents, the whole text of a settings file, to Target
// as LoadSettings does: one by one, each as soon as it is read, stopping at
// the first TConversionError. Lines end at CR LF or at a lone LF; lines
// beyond the end read empty.
void ApplySettingsText(std::string_view Contents, TSettingsTarget& Target);

// Writes the file from Target's values with ReplaceFileWhole: whole or not
// at all, through a link to the file it points to, refused when the earlier
// file may not be written. Throws TInOutError.
void SaveSettings(const TSettingsTarget& Target);

}  // namespace qadrix
