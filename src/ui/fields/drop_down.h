#pragma once

#include <QComboBox>
#include <QList>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <utility>
#include <vector>

class QAbstractItemModel;
class QLabel;

namespace ui {

enum class TextRole;

// A combo box with its label above (the combo's buddy, hence its accessible name) and an
// optional helper text below. Items carry a data value; their texts can be set again in
// another language without losing the choice.
class DropDown : public QWidget
{
    Q_OBJECT

public:
    using Item = std::pair<QString, QVariant>; // text, data

    explicit DropDown(QWidget *parent = nullptr);
    explicit DropDown(const QString &label, QWidget *parent = nullptr);

    QComboBox *combo() const { return m_combo; }
    QLabel *labelWidget() const { return m_label; }

    void setLabel(const QString &label);
    QString label() const { return m_labelText; }
    // A drop-down that its page shows without a label still needs a name for screen readers
    // (a combo box is known by its buddy label alone): the label carries it, hidden.
    void setHiddenLabel(const QString &name);
    // The label at the leading side of the drop-down as a caption in the given text role,
    // instead of above it.
    void setLabelBeside(TextRole role);
    void setHelperText(const QString &text);
    // The choice stays on one line, cut with an ellipsis where the box is too narrow, instead of
    // wrapping onto further lines.
    void setChoiceElided(bool elided);
    // The width the box needs to show its choice (or its placeholder) on one line.
    int choiceWidth() const;
    // As wide as its longest choice, and never narrower: for short choices (a unit, a word)
    // beside wider fields. A row that gives it no stretch keeps it at that width.
    void setWidthToChoices(bool on);
    // The choice and every option in bold, through the theme, so that the box keeps it when its
    // style is applied again.
    void setChoicesBold(bool bold);

    // A long list read as the box needs it: `count` items, item i's text by text(i) and its data
    // value by data(i), asked on this thread for the options shown and the choice, so that
    // 100,000s of them are no long step to set again. The choice becomes `current` (-1: none);
    // no change is signalled. The functions must answer for the items until the next call (or
    // setItems, which leaves this form). `widthCandidates`, where given, names the items among
    // which the widest is, so that the list's first showing reads those texts only, not every one.
    void setItemSource(int count, std::function<QString(int)> text, std::function<QVariant(int)> data, int current,
                       std::function<std::vector<int>()> widthCandidates = {});
    void addItem(const QString &text, const QVariant &data = {});
    // Replaces all items. The current choice stays when its data value is among the new items,
    // and then no change is signalled.
    void setItems(const QList<Item> &items);
    // New texts for the items in their order (a retranslation); choice and data stay.
    void setItemTexts(const QStringList &texts);
    void setItemText(int index, const QString &text);
    int count() const { return m_combo->count(); }
    // While its options are still being read: a progress indicator turns where the box's arrow
    // is, and the box takes no choice until it is no longer busy.
    void setBusy(bool busy);
    bool isBusy() const;

    int currentIndex() const { return m_combo->currentIndex(); }
    void setCurrentIndex(int index);
    QVariant currentData() const { return m_combo->currentData(); }
    // Returns false when no item carries the value.
    bool setCurrentData(const QVariant &data);
    QString currentText() const { return m_combo->currentText(); }

signals:
    // A user's or the program's change of the chosen item.
    void currentIndexChanged(int index);
    // Only a user's choice.
    void activated(int index);

private:
    QLabel *m_label = nullptr;
    QComboBox *m_combo = nullptr;
    QLabel *m_helper = nullptr;
    QString m_labelText;
    // The combo's own item model, put back by setItems after setItemSource.
    QAbstractItemModel *m_ownModel = nullptr;
};

// A caption at the leading side of a drop-down, in one row: the caption keeps its width while the
// row has room and wraps when it has not; the drop-down shows its whole choice and takes the
// rest. setCaption names both.
QWidget *captionRow(QLabel *caption, DropDown *drop);
void setCaption(QLabel *caption, DropDown *drop, const QString &text);

} // namespace ui
