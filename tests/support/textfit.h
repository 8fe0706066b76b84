#pragma once

#include "app/captionframe.h"
#include "app/wrappingbutton.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <algorithm>

// Whether a caption fits its control at the font in use: the text's advance, and the height
// of its ink, plus the margins, frame and indicator the style draws around it. (The font's
// full line height is more than some of the design's short controls have; what counts is
// that no letter is cut.) The windows' tests check every control with verifyCaptionsFit,
// and the texts that a control shows at other times with verifyFits.
namespace TextFit {
inline int inkHeight(const QFontMetrics& metrics, const QString& text)
{
    return metrics.tightBoundingRect(text).height();
}

inline QString withoutMnemonic(QString text)
{
    return text.replace(QLatin1String("&&"), QLatin1String("\x01"))
        .remove(QLatin1Char('&'))
        .replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

inline QSize needed(const QLabel* label, const QString& text)
{
    const QFontMetrics metrics(label->font());
    const int around = 2 * (label->frameWidth() + label->margin());
    return QSize(metrics.horizontalAdvance(text) + around + std::max(label->indent(), 0),
                 inkHeight(metrics, text) + around);
}

// A display box: the frame, and the two pixels a line edit keeps on each side of its text.
inline QSize needed(const QLineEdit* box, const QString& text)
{
    constexpr int kSideMargin = 2;
    const QFontMetrics metrics(box->font());
    const QMargins margins = box->textMargins();
    const int frame =
        box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box) : 0;
    return QSize(metrics.horizontalAdvance(text) + 2 * (frame + kSideMargin) + margins.left() +
                     margins.right(),
                 inkHeight(metrics, text) + 2 * frame + margins.top() + margins.bottom());
}

// Across, the margin the style asks for beside the frame; up and down, the frame alone.
inline QSize needed(const QPushButton* button, const QString& text)
{
    const QFontMetrics metrics(button->font());
    const QStyle* style = button->style();
    const int frame = 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    const int margin = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
    const QString shown = withoutMnemonic(text);
    return QSize(metrics.horizontalAdvance(shown) + margin + frame,
                 inkHeight(metrics, shown) + frame);
}

inline QSize needed(const QRadioButton* option, const QString& text)
{
    const QFontMetrics metrics(option->font());
    const QStyle* style = option->style();
    const int indicator = style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, option);
    const int spacing = style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, option);
    const QString shown = withoutMnemonic(text);
    return QSize(
        indicator + spacing + metrics.horizontalAdvance(shown),
        std::max(inkHeight(metrics, shown),
                 style->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, nullptr, option)));
}

inline QSize needed(const CaptionFrame* frame, const QString& caption)
{
    const QFontMetrics metrics(frame->font());
    // The caption's gap in the border line, with room for the line's corner beyond it.
    return QSize(CaptionFrame::kCaptionLeft + metrics.horizontalAdvance(caption) +
                     CaptionFrame::kCaptionPadding + 4,
                 inkHeight(metrics, caption));
}

inline bool fits(QSize needed, QSize available)
{
    return needed.width() <= available.width() && needed.height() <= available.height();
}

inline QByteArray describe(const QObject* control, const QString& text, QSize needed, QSize size)
{
    return QStringLiteral("%1 \"%2\" needs %3x%4, has %5x%6")
        .arg(control->objectName(), text)
        .arg(needed.width())
        .arg(needed.height())
        .arg(size.width())
        .arg(size.height())
        .toUtf8();
}

// `text` shown by `control` fits it.
template <typename Control> void verifyFits(const Control* control, const QString& text)
{
    const QSize need = needed(control, text);
    QVERIFY2(fits(need, control->size()), describe(control, text, need, control->size()));
}

// A wrapping button's caption, broken into lines, inside the area the style gives its label.
inline void verifyWrappedFits(const WrappingButton* button, const QString& text)
{
    QStyleOptionButton option;
    option.initFrom(button);
    const QRect room =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const QRect need = button->fontMetrics().boundingRect(room, WrappingButton::kWrapFlags, text);
    QVERIFY2(room.contains(need), describe(button, text, need.size(), room.size()));
}

// The ink of a label's text lies inside the label where its alignment puts the line: a
// tall font in a short label loses the tops or tails of its letters.
inline void verifyInkInside(const QLabel* label)
{
    const QFontMetrics metrics(label->font());
    const QRect line = QStyle::alignedRect(Qt::LeftToRight, label->alignment(),
                                           QSize(label->width(), metrics.height()), label->rect());
    const QRect ink =
        metrics.tightBoundingRect(label->text()).translated(0, line.top() + metrics.ascent());
    QVERIFY2(ink.top() >= 0 && ink.bottom() < label->height(),
             describe(label, label->text(), ink.size(), label->size()));
}

// Every label, box, button, option and captioned frame of `window`, with the text it shows
// now. Texts that a control shows at other times are checked by the caller.
inline void verifyCaptionsFit(const QWidget* window)
{
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        verifyFits(label, label->text());
        verifyInkInside(label);
    }
    for (const QLineEdit* box : window->findChildren<QLineEdit*>())
        verifyFits(box, box->text());
    for (const QPushButton* button : window->findChildren<QPushButton*>()) {
        if (const auto* wrapping = qobject_cast<const WrappingButton*>(button))
            verifyWrappedFits(wrapping, wrapping->text());
        else
            verifyFits(button, button->text());
    }
    for (const QRadioButton* option : window->findChildren<QRadioButton*>())
        verifyFits(option, option->text());
    for (const CaptionFrame* frame : window->findChildren<CaptionFrame*>())
        verifyFits(frame, frame->title());
}
} // namespace TextFit
