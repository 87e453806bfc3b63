#include "ui/page/result_text_card.h"

#include "ui/layout/card.h"
#include "ui/layout/page_parts.h"
#include "ui/kernel/style.h"

#include <QLabel>
#include <QVBoxLayout>

namespace ui {

ResultTextCard::ResultTextCard(QWidget *parent)
    : QWidget(parent)
    , m_text(resultLabel())
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    Card *box = card();
    box->contentLayout()->addWidget(m_text);
    layout->addWidget(box);
    hide();
}

void ResultTextCard::setText(const QString &text)
{
    m_text->setText(text);
    setShown(this, !text.isEmpty());
}

QString ResultTextCard::text() const
{
    return m_text->text();
}

} // namespace ui
