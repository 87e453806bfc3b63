#include "platform/pdf_preview.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <exception>

namespace platform {

namespace {

constexpr int kPageGap = 12;

} // namespace

PdfPreview::PdfPreview(DocumentBuilder build, QString name, QWidget *parent)
    : QWidget(parent), m_build(std::move(build)), m_name(std::move(name))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_scroll = new QScrollArea(this);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setObjectName(u"pdfPreviewPages"_qs);
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_pages = new QWidget(m_scroll);
    m_pagesLayout = new QVBoxLayout(m_pages);
    m_pagesLayout->setSpacing(kPageGap);
    m_pagesLayout->setContentsMargins(kPageGap, kPageGap, kPageGap, kPageGap);
    m_scroll->setWidget(m_pages);
    // The pages fit the viewport, which takes its size after this widget's own resize. A
    // scroll bar that came and went with the pages' height would change that width again.
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_scroll->viewport()->installEventFilter(this);
    layout->addWidget(m_scroll, 1);

    auto *bar = new QWidget(this);
    bar->setObjectName(u"pdfPreviewBar"_qs);
    auto *barLayout = new QBoxLayout(QBoxLayout::LeftToRight, bar);
    m_format = new QComboBox(bar);
    // Paper names are the same in every language.
    m_format->addItem(u"A4"_qs);
    m_format->addItem(u"Letter"_qs);
    m_format->setAccessibleName(u"A4 / Letter"_qs);
    // A drop-down is announced by its current item unless a label names it; the label stays
    // hidden, the choices say what they are.
    auto *formatLabel = new QLabel(u"A4 / Letter"_qs, bar);
    formatLabel->setBuddy(m_format);
    formatLabel->hide();
    m_print = new QPushButton(bar);
    m_share = new QPushButton(bar);
    barLayout->addWidget(m_format);
    // The actions keep their whole labels: where they and the paper choice do not fit one line,
    // they go to a line of their own below it (fitBar).
    m_actions = new QHBoxLayout;
    m_actions->addStretch(1);
    m_actions->addWidget(m_share);
    m_actions->addWidget(m_print);
    barLayout->addLayout(m_actions, 1);
    m_barLayout = barLayout;
    layout->addWidget(bar);

    connect(m_format, &QComboBox::currentIndexChanged, this, [this] { rebuild(); });
    connect(m_print, &QPushButton::clicked, this, [this] { print(); });
    connect(m_share, &QPushButton::clicked, this, [this] { share(); });
    rebuild();
}

void PdfPreview::setLabels(const PreviewLabels &labels)
{
    m_print->setText(labels.print);
    m_share->setText(labels.share);
    fitBar();
}

void PdfPreview::setPageLabel(const QString &page)
{
    m_pageLabel = page;
    describePages();
}

void PdfPreview::describePages()
{
    if (!m_document)
        return;
    const QList<QLabel *> pages = m_pages->findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
    const QString title = m_document->title().isEmpty() ? m_name : m_document->title();
    for (qsizetype i = 0; i < pages.size(); ++i) {
        const QString number = QString::number(i + 1) + u" / "_qs + QString::number(pages.size());
        const QString page = m_pageLabel.isEmpty() ? number : m_pageLabel + u' ' + number;
        pages[i]->setAccessibleName(page);
        pages[i]->setAccessibleDescription(title + u": "_qs + page);
    }
}

void PdfPreview::fitBar()
{
    const QMargins margins = m_barLayout->contentsMargins();
    const int spacing = m_actions->spacing();
    int needed = margins.left() + margins.right() + m_share->sizeHint().width() + spacing
                 + m_print->sizeHint().width();
    if (!m_format->isHidden())
        needed += m_format->sizeHint().width() + m_barLayout->spacing();
    const auto direction = width() < needed ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight;
    if (m_barLayout->direction() != direction)
        m_barLayout->setDirection(direction);
    m_share->setMinimumWidth(m_share->sizeHint().width());
    m_print->setMinimumWidth(m_print->sizeHint().width());
}

pdf::PageFormat PdfPreview::format() const
{
    return m_format->currentIndex() == 1 ? m_letter : m_a4;
}

void PdfPreview::setPaperFormats(const pdf::PageFormat &a4, const pdf::PageFormat &letter)
{
    m_a4 = a4;
    m_letter = letter;
    rebuild();
}

void PdfPreview::setPaper(Paper paper)
{
    // A change of index builds the document again.
    m_format->setCurrentIndex(paper == Paper::Letter ? 1 : 0);
}

void PdfPreview::setPaperChoiceVisible(bool visible)
{
    m_format->setVisible(visible);
    fitBar();
}

PdfPreview::Paper PdfPreview::regionPaper(QLocale::Territory territory)
{
    switch (territory) {
    case QLocale::AnyTerritory:
    case QLocale::UnitedStates:
    case QLocale::Canada:
    case QLocale::Mexico:
        return Paper::Letter;
    default:
        return Paper::A4;
    }
}

void PdfPreview::setPrintFollowsDialog(bool follows)
{
    m_printFollowsDialog = follows;
}

void PdfPreview::setShareFileName(const QString &fileName)
{
    m_shareFileName = fileName;
}

int PdfPreview::pageCount() const
{
    return m_document ? m_document->pageCount() : 0;
}

void PdfPreview::refresh()
{
    rebuild();
}

void PdfPreview::print()
{
    const pdf::PageFormat chosen = format();
    const DocumentBuilder build = m_build;
    if (m_printFollowsDialog) {
        printService().layoutPdf(build, m_name);
        return;
    }
    // The print dialog may offer other paper; the preview's choice is the one kept.
    printService().layoutPdf([build, chosen](const pdf::PageFormat &) { return build(chosen); }, m_name);
}

ShareResult PdfPreview::share()
{
    if (!m_document)
        return {ShareResult::Status::Failed, ReportFailure::NotBuilt};
    return printService().savePdf(m_document->save(),
                                  m_shareFileName.isEmpty() ? PrintService::pdfFileName(m_name) : m_shareFileName);
}

void PdfPreview::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitBar();
    render();
}

bool PdfPreview::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_scroll->viewport() && event->type() == QEvent::Resize)
        render();
    return QWidget::eventFilter(watched, event);
}

void PdfPreview::rebuild()
{
    try {
        m_document = std::make_unique<pdf::Document>(m_build(format()));
    } catch (const std::exception &e) {
        m_document.reset();
        reportNotMade(failureOf(e));
    }
    m_share->setEnabled(m_document != nullptr);
    m_print->setEnabled(m_document != nullptr);
    m_renderedWidth = -1;
    render();
}

void PdfPreview::render()
{
    const int width = m_scroll->viewport()->width() - 2 * kPageGap;
    if (width <= 0 || width == m_renderedWidth)
        return;
    m_renderedWidth = width;
    while (QLayoutItem *item = m_pagesLayout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    if (!m_document)
        return;
    const qreal ratio = devicePixelRatioF();
    for (int i = 0; i < m_document->pageCount(); ++i) {
        const double dpi = 72.0 * width / m_document->pageFormat(i).width * ratio;
        QPixmap page = QPixmap::fromImage(m_document->renderPage(i, dpi));
        page.setDevicePixelRatio(ratio);
        auto *label = new QLabel(m_pages);
        label->setPixmap(page);
        label->setAlignment(Qt::AlignHCenter);
        m_pagesLayout->addWidget(label);
    }
    m_pagesLayout->addStretch(1);
    describePages();
}

} // namespace platform
