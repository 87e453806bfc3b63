#include "ui/drop_down.h"

#include "app/theme/theme.h"
#include "ui/icon.h"
#include "ui/style.h"

#include <QLabel>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyleOptionComboBox>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace ui {
namespace {

// Draws the Material drop-down arrow over the style's own drop-down area.
class ComboBox : public QComboBox
{
public:
    using QComboBox::QComboBox;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QComboBox::paintEvent(event);
        QStyleOptionComboBox opt;
        initStyleOption(&opt);
        const QRect arrow = style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxArrow, this);
        QPainter p(this);
        const QColor color = isEnabled() ? theme::colors().onSurfaceVariant : palette().color(QPalette::Disabled, QPalette::Text);
        QRectF box(0, 0, 24, 24);
        box.moveCenter(QRectF(arrow).center());
        Icon::material(u"arrow_drop_down").paint(p, box, color);
    }
};

} // namespace

DropDown::DropDown(QWidget *parent)
    : DropDown(QString(), parent)
{
}

DropDown::DropDown(const QString &label, QWidget *parent)
    : QWidget(parent)
    , m_label(new QLabel(this))
    , m_combo(new ComboBox(this))
    , m_helper(new QLabel(this))
{
    setObjectName(u"dropDown"_qs);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);

    m_label->setObjectName(u"fieldLabel"_qs);
    m_label->setWordWrap(true);
    m_label->setTextFormat(Qt::PlainText);
    m_label->setBuddy(m_combo);
    m_combo->setObjectName(u"fieldCombo"_qs);
    // The styled delegate honours the style sheet's item rules in the popup.
    m_combo->setItemDelegate(new QStyledItemDelegate(m_combo));
    m_combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_combo->setMinimumContentsLength(6);
    m_combo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_helper->setObjectName(u"fieldSupport"_qs);
    m_helper->setWordWrap(true);
    m_helper->setTextFormat(Qt::PlainText);
    m_helper->hide();

    layout->addWidget(m_label);
    layout->addWidget(m_combo);
    layout->addWidget(m_helper);

    connect(m_combo, &QComboBox::currentIndexChanged, this, &DropDown::currentIndexChanged);
    connect(m_combo, &QComboBox::activated, this, &DropDown::activated);
    setLabel(label);
}

void DropDown::setLabel(const QString &label)
{
    m_labelText = label;
    m_label->setText(escapeMnemonic(label));
    m_label->setVisible(!label.isEmpty());
    // The buddy names the field for screen readers on Windows; on Linux a combo box announces
    // its current text instead, so the name is also set directly.
    m_combo->setAccessibleName(label);
}

void DropDown::setHelperText(const QString &text)
{
    m_helper->setText(text);
    m_helper->setVisible(!text.isEmpty());
}

void DropDown::addItem(const QString &text, const QVariant &data)
{
    m_combo->addItem(text, data);
}

void DropDown::setItems(const QList<Item> &items)
{
    const QVariant current = currentData();
    const int before = currentIndex();
    {
        const QSignalBlocker block(m_combo);
        m_combo->clear();
        for (const Item &item : items)
            m_combo->addItem(item.first, item.second);
        const int kept = current.isValid() ? m_combo->findData(current) : -1;
        m_combo->setCurrentIndex(kept >= 0 ? kept : (items.isEmpty() ? -1 : 0));
    }
    if (currentData() != current || (before < 0) != (currentIndex() < 0))
        emit currentIndexChanged(currentIndex());
}

void DropDown::setItemTexts(const QStringList &texts)
{
    const int n = qMin(int(texts.size()), m_combo->count());
    for (int i = 0; i < n; ++i)
        m_combo->setItemText(i, texts.at(i));
}

void DropDown::setItemText(int index, const QString &text)
{
    m_combo->setItemText(index, text);
}

void DropDown::setCurrentIndex(int index)
{
    m_combo->setCurrentIndex(index);
}

bool DropDown::setCurrentData(const QVariant &data)
{
    const int index = m_combo->findData(data);
    if (index < 0)
        return false;
    m_combo->setCurrentIndex(index);
    return true;
}

} // namespace ui
