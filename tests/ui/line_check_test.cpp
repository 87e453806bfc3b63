// The checks of how texts fall into lines, each on a small page where it finds a fault and where
// it must not: a short piece alone on a line, a left-to-right line apart from its right-to-left
// card, a tab label drawn under its bar's arrow.
#include "support/layout_check.h"
#include "support/line_check.h"
#include "support/ui_driver.h"
#include "ui/layout/card.h"
#include "ui/layout/page_parts.h"
#include "ui/frame/tab_bar.h"
#include "ui/text/wrap_label.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QStyleFactory>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

QString joined(const QStringList &lines)
{
    return lines.join(u'\n');
}

// A page of one label at a width, in a direction.
struct LabelPage
{
    QWidget page;
    QLabel *label = nullptr;
};

enum class Breaker { Kit, Plain };

// The label breaks its text with the kit's breaker (a wrapping label), or as Qt's own style
// does with no short ends held (a plain label in another style).
std::unique_ptr<LabelPage> labelPage(Breaker breaker, const QString &text, int width)
{
    auto out = std::make_unique<LabelPage>();
    auto *layout = new QVBoxLayout(&out->page);
    layout->setContentsMargins(0, 0, 0, 0);
    if (breaker == Breaker::Kit) {
        out->label = new ui::WrapLabel;
    } else {
        out->label = new QLabel;
        out->label->setWordWrap(true);
        static QStyle *plain = QStyleFactory::create(u"Fusion"_qs);
        out->label->setStyle(plain);
    }
    out->label->setText(text);
    layout->addWidget(out->label);
    layout->addStretch(1);
    out->page.resize(width, 400);
    out->page.show();
    testing_ui::settle();
    return out;
}

// Just wide enough for the piece, not for the space and the word after it.
int widthFor(const QString &piece)
{
    QLabel probe;
    return int(std::ceil(QFontMetricsF(probe.font()).horizontalAdvance(piece))) + 3;
}

} // namespace

// A line of one or two letters, a lone bracket or a formula's operand, that the line above could
// have taken along with its last word, is found; the kit's breaker moves it there. Where the line
// above has no break, the paragraph is one line, or its words are all short, nothing is found.
TEST(LineCheck, ShortPieceAloneWhereAnEarlierBreakCouldTakeIt)
{
    const struct
    {
        const char *name;
        Breaker breaker;
        QString text;
        QString fits; // what the first line holds
        QString alone; // the line found alone, or empty for none
    } cases[] = {
        {"one letter", Breaker::Plain, u"Leitwert σ = 1 / ρ"_qs, u"Leitwert σ = 1 /"_qs, u"ρ"_qs},
        {"one letter, held", Breaker::Kit, u"Leitwert σ = 1 / ρ"_qs, u"Leitwert σ = 1 /"_qs, {}},
        {"letter and bracket", Breaker::Plain, u"Leistung (Watt W)"_qs, u"Leistung (Watt"_qs, u"W)"_qs},
        {"letter and bracket, held", Breaker::Kit, u"Leistung (Watt W)"_qs, u"Leistung (Watt"_qs, {}},
        {"operand after its sign", Breaker::Plain, u"Kreisfrequenz ω = 2πf"_qs, u"Kreisfrequenz ω ="_qs, u"2πf"_qs},
        {"operand, held", Breaker::Kit, u"Kreisfrequenz ω = 2πf"_qs, u"Kreisfrequenz ω ="_qs, {}},
        {"no earlier break", Breaker::Plain, u"Leitfähigkeitswert ρ"_qs, u"Leitfähigkeitswert"_qs, {}},
        {"one line per paragraph", Breaker::Plain, u"Zeichen:\nσ\nρ"_qs, u"Zeichen:"_qs, {}},
        {"a list of symbols", Breaker::Plain, u"α β γ δ ε"_qs, u"α β γ δ"_qs, {}},
        {"a long last word", Breaker::Plain, u"Leitwert σ = Kehrwert"_qs, u"Leitwert σ ="_qs, {}},
        {"after a slash", Breaker::Plain, u"Kompensationsfaktor MS/NS"_qs, u"Kompensationsfaktor MS/"_qs, u"NS"_qs},
        {"after a slash, held", Breaker::Kit, u"Kompensationsfaktor MS/NS"_qs, u"Kompensationsfaktor MS/"_qs, {}},
        {"a character without spaces", Breaker::Plain, u"缺少的值将自动计算。"_qs, u"缺少的值将自动计"_qs, u"算。"_qs},
        {"a character without spaces, held", Breaker::Kit, u"缺少的值将自动计算。"_qs, u"缺少的值将自动计"_qs, {}},
        {"two characters without spaces", Breaker::Plain, u"缺少的值将自动计算"_qs, u"缺少的值将自动"_qs, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const auto page = labelPage(c.breaker, c.text, widthFor(c.fits));
        const QString found = joined(testing_ui::lineProblems(&page->page));
        if (c.alone.isEmpty())
            EXPECT_TRUE(found.isEmpty()) << qPrintable(found);
        else
            EXPECT_TRUE(found.contains(u"\"%1\" stands alone on a line"_qs.arg(c.alone))) << qPrintable(found);
    }
}

// A formula broken at one of its spaces or inside a word, a bracket parted from its contents or
// its number, a range from its second number, where the piece fits the line, is found; the kit's
// breaker moves the piece to the next line whole. A formula wider than the line may break after
// a sign outside its brackets.
TEST(LineCheck, FormulaBracketOrRangeBrokenWhereItFits)
{
    const struct
    {
        const char *name;
        Breaker breaker;
        QString text;
        QString fits; // what the first line holds
        QString found; // what the check names, or empty for nothing
    } cases[] = {
        {"formula", Breaker::Plain, u"Strom näherungsweise I = V / Xc"_qs, u"Strom näherungsweise I = V"_qs,
         u"formula \"I = V / Xc\" broken"_qs},
        {"formula, held", Breaker::Kit, u"Strom näherungsweise I = V / Xc"_qs, u"Strom näherungsweise I = V"_qs, {}},
        {"formula inside a word", Breaker::Plain, u"等百分比Kv=Kvs×R^(开度-1)"_qs, u"等百分比Kv=Kvs×R^(开"_qs,
         u"formula \"Kv=Kvs×R^(开度-1)\" broken"_qs},
        {"formula inside a word, held", Breaker::Kit, u"等百分比Kv=Kvs×R^(开度-1)"_qs, u"等百分比Kv=Kvs×R^(开"_qs, {}},
        {"bracket", Breaker::Plain, u"Hysterese 100,0 mm (5,00 % span)"_qs, u"Hysterese 100,0 mm (5,00 %"_qs,
         u"bracket \"(5,00 % span)\" broken"_qs},
        {"bracket, held", Breaker::Kit, u"Hysterese 100,0 mm (5,00 % span)"_qs, u"Hysterese 100,0 mm (5,00 %"_qs, {}},
        {"bracket after its number", Breaker::Plain, u"Füllfaktor FF 0.7905 (79.05%)"_qs, u"Füllfaktor FF 0.7905"_qs,
         u"\"(79.05%)\" parted from its number \"0.7905\""_qs},
        {"bracket after its number, held", Breaker::Kit, u"Füllfaktor FF 0.7905 (79.05%)"_qs, u"Füllfaktor FF 0.7905"_qs, {}},
        {"range", Breaker::Plain, u"Klasse A: 0.85 bis 1.15 Grad"_qs, u"Klasse A: 0.85 bis"_qs, u"range \"0.85 bis 1.15\" broken"_qs},
        {"range, held", Breaker::Kit, u"Klasse A: 0.85 bis 1.15 Grad"_qs, u"Klasse A: 0.85 bis"_qs, {}},
        {"formula wider than the line", Breaker::Kit, u"Pmp = (Ns·Vmp) · (Np·Imp) = Ns·Np·Vmp·Imp"_qs,
         u"Pmp = (Ns·Vmp) ·"_qs, {}},
        // A bracket of words belongs to the formula whole: too wide for the line, it may break
        // after its relation.
        {"formula with words in its bracket, wider than the line", Breaker::Kit,
         u"Règle : S = (H + garde au sol) / tan(hauteur solaire)."_qs, u"Règle : S = (H + garde au sol) / tan(hauteur"_qs, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const auto page = labelPage(c.breaker, c.text, widthFor(c.fits));
        const QString found = joined(testing_ui::lineProblems(&page->page));
        if (c.found.isEmpty())
            EXPECT_TRUE(found.isEmpty()) << qPrintable(found);
        else
            EXPECT_TRUE(found.contains(c.found)) << qPrintable(found);
    }
}

// In a right-to-left card, a left-to-right line set at the left under lines at the right is
// found; at the right, beside its name in a row, set at the row's end, centred, or as a block of
// report lines among right-to-left lines (the kit sets the block where the others stand, a block
// that wraps by its widest line), it is not.
TEST(LineCheck, LeftToRightLineApartFromItsRightToLeftCard)
{
    enum class Shape { AtLeft, AtSide, InRow, AtEnd, Centred, ReportBlock, WrappingBlock };
    const struct
    {
        const char *name;
        Shape shape;
        bool found;
    } cases[] = {
        {"set at the left", Shape::AtLeft, true},
        {"at the card's side", Shape::AtSide, false},
        {"beside its name", Shape::InRow, false},
        {"set at the row's end", Shape::AtEnd, false},
        {"centred", Shape::Centred, false},
        {"a block of report lines", Shape::ReportBlock, false},
        {"a block that wraps", Shape::WrappingBlock, false},
    };
    for (const int width : {360, 1400})
        for (const auto &c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << ", " << width << " px");
            QWidget page;
            page.setLayoutDirection(Qt::RightToLeft);
            auto *layout = new QVBoxLayout(&page);
            auto *card = new ui::Card;
            layout->addWidget(card);
            layout->addStretch(1);
            QVBoxLayout *in = card->contentLayout();
            auto *heading = ui::plainLabel();
            heading->setText(u"نتائج الحساب"_qs);
            in->addWidget(heading);
            const QString latin = u"Pmax: 250.0 W → 237.5 W  (-5.00%)"_qs;
            QLabel *line = ui::plainLabel();
            switch (c.shape) {
            case Shape::AtLeft:
                line->setText(latin);
                line->setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
                in->addWidget(line);
                break;
            case Shape::AtSide:
                line->setText(latin);
                in->addWidget(line);
                break;
            case Shape::InRow: {
                auto *row = new QHBoxLayout;
                auto *name = ui::plainLabel();
                name->setText(u"القدرة القصوى"_qs);
                line->setText(u"237.5 W"_qs);
                line->setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
                row->addWidget(name);
                row->addWidget(line);
                in->addLayout(row);
                break;
            }
            case Shape::AtEnd:
                line->setText(u"237.5 W"_qs);
                line->setAlignment(Qt::AlignTrailing);
                in->addWidget(line);
                break;
            case Shape::Centred:
                line->setText(latin);
                line->setAlignment(Qt::AlignHCenter);
                in->addWidget(line);
                break;
            case Shape::ReportBlock:
                line->setTextInteractionFlags(Qt::TextSelectableByMouse);
                line->setText(u"درجة حرارة الخلية: 65.0 °C\n\n"_qs + latin + u"\nVoc:  45.00 V → 41.00 V  (-8.89%)\nIsc:  9.00 A → 9.20 A  (2.22%)\n\nالقدرة عند MPP: 200.0 W"_qs);
                in->addWidget(line);
                break;
            case Shape::WrappingBlock:
                line->setTextInteractionFlags(Qt::TextSelectableByMouse);
                line->setText(latin + u"\nFF = (Vmp×Imp) / (Voc×Isc) = 0.7905 (79.05%), Pmax / (Voc × Isc)\nتفسير سريع: جيد"_qs);
                in->addWidget(line);
                break;
            }
            page.resize(width, 600);
            page.show();
            testing_ui::settle();
            const QString found = joined(testing_ui::lineProblems(&page));
            EXPECT_EQ(found.contains(u"left-to-right line"_qs), c.found) << qPrintable(found);
        }
}

namespace {

// Paints a tab's label in one solid colour, as a bar that does not fade its labels would.
class SolidLabel : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        auto *tab = static_cast<QWidget *>(watched);
        QPainter p(tab);
        p.setPen(Qt::black);
        p.drawText(tab->rect(), Qt::AlignCenter, static_cast<QAbstractButton *>(tab)->text());
        return true;
    }
};

} // namespace

// A scrolling bar draws no label under the arrow at an edge past which it has more tabs: the
// kit's bar fades them out there, in either direction and scrolled either way; a tab painted in
// one solid colour there is found.
TEST(LineCheck, TabLabelUnderTheBarsArrow)
{
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft})
        for (const bool solid : {false, true})
            for (const int current : {0, 3, 5}) {
                SCOPED_TRACE(testing::Message() << (direction == Qt::LeftToRight ? "ltr" : "rtl") << (solid ? ", solid" : ", faded")
                                                << ", tab " << current + 1);
                QWidget page;
                page.setLayoutDirection(direction);
                auto *layout = new QVBoxLayout(&page);
                layout->setContentsMargins(0, 0, 0, 0);
                ui::TabBar *bar = ui::pillTabs(6);
                bar->setScrollable(true);
                for (int i = 0; i < 6; ++i)
                    bar->setTabText(i, u"Tab number %1"_qs.arg(i + 1));
                layout->addWidget(bar);
                layout->addStretch(1);
                SolidLabel painter;
                if (solid)
                    for (int i = 0; i < bar->count(); ++i) {
                        bar->tab(i)->setText(bar->tabText(i));
                        bar->tab(i)->installEventFilter(&painter);
                    }
                page.resize(300, 200);
                page.show();
                bar->setCurrentIndex(current);
                testing_ui::settle();
                const QString found = joined(testing_ui::layoutProblems(&page));
                EXPECT_EQ(found.contains(u"under the bar's arrow"_qs), solid) << qPrintable(found);
            }
}
