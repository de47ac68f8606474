// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The font dialog: font name, style, size, strikeout and underline, and the
// text colour, with a sample of the text as it will look. It serves every
// window whose text has a font and a colour.
//
// The font list holds the installed families and, when it is not one of
// them, the preset name (a name the settings keep, such as "ＭＳ Ｐゴシック",
// which the font set-up maps to an installed font): a name the user leaves
// alone comes back as it was. The style list always offers all four styles.
#include <QDialog>
#include <optional>

#include "common/FontChoice.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace zvk {

// The Qt object names of the dialog and its controls, by which tests find
// them.
namespace font_dialog {
inline constexpr char kDialog[] = "fontDialog";
inline constexpr char kFamilyEdit[] = "fontNameEdit";
inline constexpr char kFamilyList[] = "fontNameList";
inline constexpr char kStyleEdit[] = "fontStyleEdit";
inline constexpr char kStyleList[] = "fontStyleList";
inline constexpr char kSizeEdit[] = "fontSizeEdit";
inline constexpr char kSizeList[] = "fontSizeList";
inline constexpr char kStrikeOut[] = "strikeOutCheck";
inline constexpr char kUnderline[] = "underlineCheck";
inline constexpr char kColorCombo[] = "colorCombo";
inline constexpr char kSample[] = "sampleText";
inline constexpr char kOk[] = "okButton";
inline constexpr char kCancel[] = "cancelButton";
}  // namespace font_dialog

class FontColorDialog : public QDialog {
  Q_OBJECT

 public:
  explicit FontColorDialog(const FontChoice& preset, QWidget* parent = nullptr);

  // What the controls show now.
  const FontChoice& Choice() const { return choice_; }

  // Shows the dialog modally: the choice on OK, nothing on Cancel.
  static std::optional<FontChoice> Ask(const FontChoice& preset, QWidget* parent);

 private:
  void CreateControls();
  void FillFamilies(const std::u16string& preset_name);
  void FillColors(std::int64_t preset_color);
  void ShowPreset(const FontChoice& preset);
  void OnSizeTyped(const QString& text);
  void ShowSample();

  FontChoice choice_;

  QLineEdit* family_edit_ = nullptr;
  QListWidget* family_list_ = nullptr;
  QLineEdit* style_edit_ = nullptr;
  QListWidget* style_list_ = nullptr;
  QLineEdit* size_edit_ = nullptr;
  QListWidget* size_list_ = nullptr;
  QCheckBox* strike_out_ = nullptr;
  QCheckBox* underline_ = nullptr;
  QComboBox* color_combo_ = nullptr;
  QLabel* sample_ = nullptr;
  QPushButton* ok_ = nullptr;
};

}  // namespace zvk
