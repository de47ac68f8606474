// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/common/FontColorDialog.h"

#include "app/common/DialogFlags.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

#include "app/common/ScreenUnits.h"
#include "common/FontTexts.h"
#include "program/ProgramTexts.h"
#include "qt/QtText.h"

namespace zvk {
namespace {

// Lets the user choose a font and text colour, holding the result in choice_ throughout. The
// controls' handlers each write their part of choice_ and redraw the sample from the whole of it.
// The constructor creates and connects the controls, fills the lists, then shows the preset; since
// these steps fire the same handlers, ShowPreset finally puts the untouched preset back. The size
// takes a longer way: the list only writes to the edit, and OnSizeTyped reads the edit and marks
// the matching row.
constexpr QSize kSwatchSize{24, 12};

QIcon Swatch(const QColor& color) {
  QPixmap pixmap(kSwatchSize);
  pixmap.fill(color);
  QPainter painter(&pixmap);
  painter.setPen(Qt::black);
  // A one-pixel outline covers one pixel more than the rectangle's size, so 23 by 11 just fills
  // the 24 by 12 swatch; the full size would lose its right and bottom edges.
  painter.drawRect(0, 0, kSwatchSize.width() - 1, kSwatchSize.height() - 1);
  return QIcon(pixmap);
}

QColor TextColor(std::int64_t number) { return ColorFromNumber(number, QApplication::palette()); }

QLabel* LabelFor(QWidget* buddy, std::u16string_view text, QWidget* parent) {
  auto* label = new QLabel(ToQString(text), parent);
  label->setBuddy(buddy);
  return label;
}

// The list's row with the text `text`; -1 when there is none.
int RowOf(const QListWidget* list, const QString& text) {
  const QList<QListWidgetItem*> items = list->findItems(text, Qt::MatchExactly);
  // -1 is also what setCurrentRow takes for no current row, so the result can be passed straight
  // on.
  return items.isEmpty() ? -1 : list->row(items.first());
}

}  // namespace

// choice_ starts as a full copy of the preset because handlers fired during filling draw the
// sample from all its fields. The size is fixed last, when the lists and the colour box have their
// contents.
FontColorDialog::FontColorDialog(const FontChoice& preset, QWidget* parent)
    : QDialog(parent, FixedDialogFlags()), choice_(preset) {
  setObjectName(font_dialog::kDialog);
  setWindowTitle(ToQString(msg::kFontDialogTitle));
  setModal(true);
  CreateControls();
  // Filled, the colour box takes its first colour and changes choice_: the
  // preset is passed on as given.
  FillFamilies(preset.name);
  FillColors(preset.color);
  ShowPreset(preset);
  setFixedSize(sizeHint());
}

std::optional<FontChoice> FontColorDialog::Ask(const FontChoice& preset, QWidget* parent) {
  FontColorDialog dialog(preset, parent);
  // Escape and the close box end here too, just like Cancel.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Choice();
}

void FontColorDialog::CreateControls() {
  auto make_list = [this](const char* name, int width) {
    auto* list = new QListWidget(this);
    list->setObjectName(name);
    list->setFixedSize(width, 120);
    return list;
  };
  auto make_edit = [this](const char* name, int width, bool read_only) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(name);
    edit->setFixedWidth(width);
    edit->setReadOnly(read_only);
    // The lists below are where the choice is made; the edit shows it.
    if (read_only) edit->setFocusPolicy(Qt::NoFocus);
    return edit;
  };

  family_edit_ = make_edit(font_dialog::kFamilyEdit, 200, true);
  family_list_ = make_list(font_dialog::kFamilyList, 200);
  connect(family_list_, &QListWidget::currentTextChanged, this, [this](const QString& family) {
    // The text is empty when no row is current; the name already in choice_ then stays.
    if (family.isEmpty()) return;
    choice_.name = FromQString(family);
    family_edit_->setText(family);
    ShowSample();
  });

  style_edit_ = make_edit(font_dialog::kStyleEdit, 120, true);
  style_list_ = make_list(font_dialog::kStyleList, 120);
  for (const FontStyle& style : FontStyles()) style_list_->addItem(ToQString(style.name));
  connect(style_list_, &QListWidget::currentRowChanged, this, [this](int row) {
    // Row -1 means no current row, and the cast below would turn it into a huge index.
    if (row < 0 || row >= static_cast<int>(FontStyles().size())) return;
    const FontStyle& style = FontStyles()[static_cast<std::size_t>(row)];
    choice_.bold = style.bold;
    choice_.italic = style.italic;
    style_edit_->setText(ToQString(style.name));
    ShowSample();
  });

  size_edit_ = make_edit(font_dialog::kSizeEdit, 64, false);
  size_list_ = make_list(font_dialog::kSizeList, 64);
  for (const double size : FontSizes()) size_list_->addItem(ToQString(FontSizeText(size)));
  // The size goes into the edit only, whose textChanged runs OnSizeTyped. That leaves one place
  // that reads a size, whether it was picked or typed.
  connect(size_list_, &QListWidget::currentTextChanged, this, [this](const QString& size) {
    if (!size.isEmpty()) size_edit_->setText(size);
  });
  connect(size_edit_, &QLineEdit::textChanged, this, &FontColorDialog::OnSizeTyped);

  strike_out_ = new QCheckBox(ToQString(msg::kFontStrikeOut), this);
  strike_out_->setObjectName(font_dialog::kStrikeOut);
  connect(strike_out_, &QCheckBox::toggled, this, [this](bool on) {
    choice_.strikethru = on;
    ShowSample();
  });
  underline_ = new QCheckBox(ToQString(msg::kFontUnderline), this);
  underline_->setObjectName(font_dialog::kUnderline);
  connect(underline_, &QCheckBox::toggled, this, [this](bool on) {
    choice_.underline = on;
    ShowSample();
  });

  color_combo_ = new QComboBox(this);
  color_combo_->setObjectName(font_dialog::kColorCombo);
  color_combo_->setIconSize(kSwatchSize);
  connect(color_combo_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (index < 0) return;
    // Each item carries its colour number as data, so the number is read back whole and not
    // rebuilt from the swatch's RGB.
    choice_.color = color_combo_->itemData(index).toLongLong();
    ShowSample();
  });

  sample_ = new QLabel(ToQString(msg::kFontSampleText), this);
  sample_->setObjectName(font_dialog::kSample);
  sample_->setAlignment(Qt::AlignCenter);
  sample_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  // A large size is cut at the box, not made room for.
  sample_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  sample_->setFixedHeight(72);

  ok_ = new QPushButton(ToQString(msg::kFontOk), this);
  ok_->setObjectName(font_dialog::kOk);
  ok_->setDefault(true);
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  auto* cancel = new QPushButton(ToQString(msg::kFontCancel), this);
  cancel->setObjectName(font_dialog::kCancel);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  auto* effects = new QGroupBox(ToQString(msg::kFontEffectsGroup), this);
  auto* effects_layout = new QVBoxLayout(effects);
  // The check boxes and the colour box were created as children of the dialog; adding them to this
  // layout makes them children of the group box.
  effects_layout->addWidget(strike_out_);
  effects_layout->addWidget(underline_);
  effects_layout->addWidget(LabelFor(color_combo_, msg::kFontColorLabel, effects));
  effects_layout->addWidget(color_combo_);
  effects_layout->addStretch(1);

  auto* sample_box = new QGroupBox(ToQString(msg::kFontSampleGroup), this);
  auto* sample_layout = new QVBoxLayout(sample_box);
  sample_layout->addWidget(sample_);
  sample_layout->addStretch(1);

  auto* layout = new QGridLayout(this);
  layout->setHorizontalSpacing(10);
  layout->addWidget(LabelFor(family_list_, msg::kFontFamilyLabel, this), 0, 0);
  layout->addWidget(LabelFor(style_list_, msg::kFontStyleLabel, this), 0, 1);
  layout->addWidget(LabelFor(size_edit_, msg::kFontSizeLabel, this), 0, 2);
  layout->addWidget(family_edit_, 1, 0);
  layout->addWidget(style_edit_, 1, 1);
  layout->addWidget(size_edit_, 1, 2);
  layout->addWidget(family_list_, 2, 0);
  layout->addWidget(style_list_, 2, 1);
  layout->addWidget(size_list_, 2, 2);
  layout->addWidget(effects, 3, 0);
  layout->addWidget(sample_box, 3, 1, 1, 2);
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(ok_);
  buttons->addWidget(cancel);
  buttons->addStretch(1);
  layout->addLayout(buttons, 1, 3, 3, 1);
}

void FontColorDialog::FillFamilies(const std::u16string& preset_name) {
  // A family several foundries make is listed once, by its name alone:
  // the name is what the settings keep.
  static const QRegularExpression foundry(QStringLiteral(" \\[[^\\]]*\\]$"));
  QStringList families;
  for (const QString& family : QFontDatabase::families()) {
    // With foundries cut off, "Sans [One]" and "Sans [Two]" both become "Sans", which
    // removeDuplicates then reduces to one entry.
    if (!QFontDatabase::isPrivateFamily(family)) families << QString(family).remove(foundry);
  }
  families.removeDuplicates();
  const QString preset = ToQString(preset_name);
  // Added before the sort so that it takes its place among the installed names. The comparison is
  // case-sensitive, and an empty name adds no row.
  if (!preset.isEmpty() && !families.contains(preset)) families << preset;
  std::sort(families.begin(), families.end());
  family_list_->addItems(families);
}

void FontColorDialog::FillColors(std::int64_t preset_color) {
  // The items keep the order of NamedColors, since ShowPreset uses NamedColorIndex as the row in
  // the box.
  for (const NamedColor& color : NamedColors()) {
    const QColor rgb(color.rgb.red, color.rgb.green, color.rgb.blue);
    color_combo_->addItem(Swatch(rgb), ToQString(color.name),
                          QVariant::fromValue<qlonglong>(ColorNumber(color.rgb)));
  }
  // A colour outside the named ones gets an item of its own, always the last, that keeps the
  // preset's number while the swatch shows what the number means in the current palette.
  if (!NamedColorIndex(preset_color)) {
    color_combo_->addItem(Swatch(TextColor(preset_color)), ToQString(msg::kColorCustom),
                          QVariant::fromValue<qlonglong>(preset_color));
  }
}

void FontColorDialog::ShowPreset(const FontChoice& preset) {
  // FillFamilies has made sure that any name but an empty one has a row here.
  family_list_->setCurrentRow(RowOf(family_list_, ToQString(preset.name)));
  family_list_->scrollToItem(family_list_->currentItem(), QAbstractItemView::PositionAtTop);
  style_list_->setCurrentRow(FontStyleIndex(preset.bold, preset.italic));
  // This runs OnSizeTyped, which marks the row in the size list; the list needs no call of its
  // own.
  size_edit_->setText(ToQString(FontSizeText(preset.size)));
  strike_out_->setChecked(preset.strikethru);
  underline_->setChecked(preset.underline);
  // Without a named index the preset is the extra item FillColors added last: after 16 named
  // colours it would be index 16 of 17, count() - 1.
  color_combo_->setCurrentIndex(NamedColorIndex(preset.color).value_or(color_combo_->count() - 1));
  // The controls stand for the preset; it comes back exactly as it was
  // (the size as given, every bit of the colour number) unless changed.
  choice_ = preset;
  // The handlers above may have drawn the size as read back from its text; this draws the preset's
  // own.
  ShowSample();
}

void FontColorDialog::OnSizeTyped(const QString& text) {
  const std::optional<double> size = FontSizeFromText(FromQString(text));
  // O K is off while the text gives no size, so the dialog cannot be accepted with an edit that
  // disagrees with choice_.
  ok_->setEnabled(size.has_value());
  // The list follows what is typed: the same size, or none.
  const auto sizes = FontSizes();
  const auto listed = size ? std::find(sizes.begin(), sizes.end(), *size) : sizes.end();
  {
    // Without the blocker the new row would write its own text into the edit while the user is
    // typing. Only the list's signals are held back; its row and highlight still change.
    const QSignalBlocker blocker(size_list_);
    if (listed != sizes.end()) {
      size_list_->setCurrentRow(static_cast<int>(listed - sizes.begin()));
    } else {
      size_list_->setCurrentRow(-1);
      // The current row and the highlight are separate in Qt, so both are cleared.
      size_list_->clearSelection();
    }
  }
  // choice_ and the sample keep the last size that could be read.
  if (!size) return;
  choice_.size = *size;
  ShowSample();
}

// Rebuilds the font from choice_ alone, so a caller has to update its field first and no earlier
// effect lingers.
void FontColorDialog::ShowSample() {
  QFont font(ToQString(choice_.name));
  // The floating-point setter keeps sizes such as 10.5, which setPointSize would not take.
  font.setPointSizeF(choice_.size);
  font.setBold(choice_.bold);
  font.setItalic(choice_.italic);
  font.setUnderline(choice_.underline);
  font.setStrikeOut(choice_.strikethru);
  sample_->setFont(font);
  QPalette palette = sample_->palette();
  // QLabel draws its text in WindowText; the rest of the palette, background included, stays as it
  // was.
  palette.setColor(QPalette::WindowText, TextColor(choice_.color));
  sample_->setPalette(palette);
}

}  // namespace zvk
