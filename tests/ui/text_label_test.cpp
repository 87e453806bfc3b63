#include "ui/text/text_label.h"

#include <QAbstractTextDocumentLayout>
#include <QLabel>
#include <QPixmap>
#include <QSignalSpy>
#include <QTextCursor>
#include <QTextDocument>
#include <QtMath>
#include <gtest/gtest.h>

#include <functional>

namespace {

const QString kLong = u"Set pressure 10.5 barg, cold differential test pressure 10.2 barg, back pressure 0.3 barg. "_qs.repeated(12);

QTextDocument *documentOf(QLabel &label)
{
    label.heightForWidth(200); // a selectable label makes its document when it first measures
    return label.findChild<QTextDocument *>();
}

} // namespace

// After each change the kept heights are those a plain QLabel in the same state measures.
TEST(TextLabel, HeightsFollowEveryChangeAsAPlainLabelMeasuresThem)
{
    const std::function<void(QLabel &)> changes[] = {
        [](QLabel &l) { l.setText(kLong); },
        [](QLabel &l) { l.setText(u"short"_qs); },
        [](QLabel &l) { l.setText(kLong.left(300)); },
        [](QLabel &l) {
            QFont f = l.font();
            f.setPixelSize(22);
            l.setFont(f);
        },
        [](QLabel &l) { l.setMargin(9); },
        [](QLabel &l) { l.setContentsMargins(4, 2, 30, 6); },
        [](QLabel &l) { l.setIndent(25); },
        [](QLabel &l) { l.setLayoutDirection(Qt::RightToLeft); },
        [](QLabel &l) { l.setText(u"ضغط الضبط 10.5 barg وضغط الاختبار البارد 10.2 barg "_qs.repeated(6)); },
        [](QLabel &l) { l.setWordWrap(false); },
        [](QLabel &l) { l.setWordWrap(true); },
        [](QLabel &l) { l.setTextFormat(Qt::RichText); },
        [](QLabel &l) { l.setText(u"<p>one</p><p>two</p><p>three</p>"_qs); },
        [](QLabel &l) {
            l.setTextFormat(Qt::PlainText);
            l.setText(kLong);
            l.setMaximumWidth(150);
        },
        [](QLabel &l) { l.setMinimumSize(40, 90); },
    };
    for (const bool selectable : {false, true}) {
        SCOPED_TRACE(selectable ? "selectable" : "plain");
        ui::TextLabel label;
        QLabel reference;
        for (QLabel *l : {static_cast<QLabel *>(&label), &reference}) {
            l->setTextFormat(Qt::PlainText);
            l->setWordWrap(true);
            if (selectable)
                l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        }
        for (std::size_t step = 0; step < std::size(changes); ++step) {
            SCOPED_TRACE(step);
            changes[step](label);
            changes[step](reference);
            for (const int width : {60, 140, 320, 140})
                EXPECT_EQ(label.heightForWidth(width), reference.heightForWidth(width)) << width;
            EXPECT_EQ(label.sizeHint(), reference.sizeHint());
            EXPECT_EQ(label.minimumSizeHint(), reference.minimumSizeHint());
        }
    }
}

// Labels share what they measured only where they would measure alike: a buddy hides the
// shortcut mark, a picture has a size of its own.
TEST(TextLabel, LabelsShareOnlyWhatMeasuresAlike)
{
    const QString marked = u"&&&&&&&&&&&&Flow &rate"_qs;
    ui::TextLabel plain;
    plain.setText(marked);
    const QSize plainHint = plain.sizeHint();
    QWidget buddy;
    ui::TextLabel withBuddy;
    QLabel reference;
    for (QLabel *l : {static_cast<QLabel *>(&withBuddy), &reference}) {
        l->setText(marked);
        l->setBuddy(&buddy);
    }
    EXPECT_EQ(withBuddy.sizeHint(), reference.sizeHint());
    EXPECT_NE(withBuddy.sizeHint(), plainHint);

    ui::TextLabel small, large;
    QPixmap smallPicture(10, 10), largePicture(60, 40);
    small.setPixmap(smallPicture);
    large.setPixmap(largePicture);
    EXPECT_EQ(small.sizeHint(), QSize(10, 10));
    EXPECT_EQ(large.sizeHint(), QSize(60, 40));

    // The same inputs in another label measure the same.
    ui::TextLabel first, second;
    for (ui::TextLabel *l : {&first, &second}) {
        l->setWordWrap(true);
        l->setText(kLong);
    }
    EXPECT_EQ(first.sizeHint(), second.sizeHint());
    EXPECT_EQ(first.heightForWidth(180), second.heightForWidth(180));
}

// The theme puts its own text into a selectable label's document: the height follows the
// document's text.
TEST(TextLabel, HeightFollowsAnEditOfItsDocument)
{
    ui::TextLabel label;
    label.setWordWrap(true);
    label.setTextInteractionFlags(Qt::TextSelectableByMouse);
    label.setText(u"short"_qs);
    QTextDocument *document = documentOf(label);
    ASSERT_NE(document, nullptr);
    const int before = label.heightForWidth(140);
    QTextCursor cursor(document);
    cursor.select(QTextCursor::Document);
    cursor.insertText(kLong);
    EXPECT_GT(label.heightForWidth(140), before);
}

// A plain QLabel lays its document out again at every query; the kit's label once per width.
TEST(TextLabel, AskedAgainAtAWidthItLaysNothingOut)
{
    ui::TextLabel label;
    QLabel reference;
    for (QLabel *l : {static_cast<QLabel *>(&label), &reference}) {
        l->setWordWrap(true);
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        l->setText(kLong);
    }
    const auto layouts = [](QLabel &l) {
        QTextDocument *document = documentOf(l);
        for (const int width : {120, 300})
            l.heightForWidth(width);
        QSignalSpy spy(document->documentLayout(), &QAbstractTextDocumentLayout::update);
        for (int i = 0; i < 3; ++i)
            for (const int width : {120, 300})
                l.heightForWidth(width);
        return spy.count();
    };
    EXPECT_GT(layouts(reference), 0);
    EXPECT_EQ(layouts(label), 0);
}

// The kept heights spare a selectable label the measuring that lays its document out at its
// width: after a resize, its document has the new width all the same, before any paint.
TEST(TextLabel, AResizedSelectableLabelLaysItsDocumentOutAtItsWidth)
{
    ui::TextLabel label;
    label.setWordWrap(true);
    label.setTextInteractionFlags(Qt::TextSelectableByMouse);
    // No units the theme would hold together (and hold the label's height for).
    label.setText(u"Set pressure, cold differential test pressure and back pressure. "_qs.repeated(12));
    label.show();
    QTextDocument *document = documentOf(label);
    ASSERT_NE(document, nullptr);
    for (const int width : {120, 320, 120}) {
        SCOPED_TRACE(width);
        const int height = label.heightForWidth(width);
        label.resize(width, height);
        EXPECT_EQ(document->textWidth(), label.contentsRect().width());
        EXPECT_EQ(qCeil(document->size().height()), height - label.contentsMargins().top() - label.contentsMargins().bottom());
    }
}

// A label growing to its height at the same width keeps its document's lines (a plain QLabel lays
// it out afresh at its next paint); a new width lays it out again.
TEST(TextLabel, AResizeAtItsWidthLaysNothingOut)
{
    ui::TextLabel label;
    label.setWordWrap(true);
    label.setTextInteractionFlags(Qt::TextSelectableByMouse);
    label.setText(u"Set pressure, cold differential test pressure and back pressure. "_qs.repeated(12));
    label.resize(300, label.heightForWidth(300));
    label.show();
    label.grab();
    QTextDocument *document = label.findChild<QTextDocument *>();
    ASSERT_NE(document, nullptr);
    QSignalSpy spy(document->documentLayout(), &QAbstractTextDocumentLayout::update);
    label.resize(300, label.height() + 120);
    label.grab();
    EXPECT_EQ(spy.count(), 0);
    label.resize(200, label.heightForWidth(200));
    label.grab();
    EXPECT_GT(spy.count(), 0);
    EXPECT_EQ(document->textWidth(), label.contentsRect().width());
}
