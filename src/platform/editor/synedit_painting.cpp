/*
 * Keeps the control's decorations in step with the options and listeners, then paints. Before each
 * repaint the lines on screen are compared with what they should show: line numbers as margin
 * text, background colours as markers from a small pool, text colours as an indicator. The base
 * class then draws the result, with listeners of paintTransient called before and after it. A
 * tooltip with the line number accompanies scrolling when that option is on.
 */
#include "platform/editor/synedit.h"

#include "platform/editor/synedit_internal.h"

#include <QCursor>
#include <QMetaMethod>
#include <QPainter>
#include <QToolTip>

using namespace synedit;

// Gives each colour a marker number from the pool and reuses it on later calls. Once the pool is
// full, a new colour takes over the last slot and redefines its marker. Colours are compared by
// rgb(), so two that differ only in alpha share a marker.
int TSynEdit::markerForBackground(const QColor &colour)
{
    const QRgb rgb = colour.rgb();
    qsizetype index = m_backgroundMarkers.indexOf(rgb);
    if (index < 0) {
        if (m_backgroundMarkers.size() < kBackgroundMarkerCount) {
            m_backgroundMarkers.append(rgb);
            index = m_backgroundMarkers.size() - 1;
        } else {
            index = kBackgroundMarkerCount - 1;
            m_backgroundMarkers[index] = rgb;
        }
        SendScintilla(SCI_MARKERDEFINE, kFirstBackgroundMarker + index, SC_MARK_BACKGROUND);
        SendScintilla(SCI_MARKERSETBACK, kFirstBackgroundMarker + index, sciColour(colour));
    }
    return kFirstBackgroundMarker + int(index);
}

// Brings the gutter numbers and the special line colours of the lines on screen up to date.
// Only differences are written, so the repaint they cause finds nothing more to do.
void TSynEdit::refreshVisibleLines()
{
    const bool customNumbers = m_gutter.visible && m_gutter.showLineNumbers
                               && (m_gutter.leadingZeros || m_gutter.zeroStart);
    static const QMetaMethod colourSignal = QMetaMethod::fromSignal(&TSynEdit::specialLineColors);
    const bool colours = isSignalConnected(colourSignal);
    // A pool already in use keeps the pass going without listeners, so that markers left on lines
    // are still taken off.
    if (!customNumbers && !colours && m_backgroundMarkers.isEmpty())
        return;
    const int total = int(SendScintilla(SCI_GETLINECOUNT));
    const int first = topLine();
    // Reaches past the full lines in the window to cover one cut off at the bottom edge.
    const int last = std::min(total, first + linesInWindow() + 1);
    // Selects the pool's bits, so markers outside it are left alone. With 2 markers from number 3,
    // the mask would be binary 11000.
    constexpr int poolMask = ((1 << kBackgroundMarkerCount) - 1) << kFirstBackgroundMarker;
    for (int line = first; line <= last; ++line) {
        const long sciLine = line - 1;
        if (customNumbers) {
            const QByteArray want = gutterLineNumber(line).toLatin1();
            // Called without a buffer, the control only returns the text's length; the second call
            // fills the buffer made to that size.
            QByteArray have(int(SendScintilla(SCI_MARGINGETTEXT, sciLine, static_cast<void *>(nullptr))), '\0');
            if (!have.isEmpty())
                SendScintilla(SCI_MARGINGETTEXT, static_cast<unsigned long>(sciLine), static_cast<void *>(have.data()));
            if (have != want) {
                SendScintilla(SCI_MARGINSETTEXT, static_cast<uintptr_t>(sciLine), want.constData());
                SendScintilla(SCI_MARGINSETSTYLE, sciLine, STYLE_LINENUMBER);
            }
        }
        bool special = false;
        QColor foreground;
        QColor background;
        if (colours)
            emit specialLineColors(line, special, foreground, background);
        const int wantMarker = special && background.isValid() ? markerForBackground(background) : -1;
        const int markers = int(SendScintilla(SCI_MARKERGET, sciLine)) & poolMask;
        if (markers != (wantMarker < 0 ? 0 : 1 << wantMarker)) {
            for (int m = kFirstBackgroundMarker; m < kFirstBackgroundMarker + kBackgroundMarkerCount; ++m)
                if (markers & (1 << m))
                    SendScintilla(SCI_MARKERDELETE, sciLine, m);
            if (wantMarker >= 0)
                SendScintilla(SCI_MARKERADD, sciLine, wantMarker);
        }
        const long start = lineStart(line);
        const long end = lineEnd(line);
        if (end <= start)
            continue;
        // The value bit keeps black, whose colour value is 0, apart from 0 as "no colour".
        const long wantValue = special && foreground.isValid() ? (SC_INDICVALUEBIT | sciColour(foreground)) : 0;
        const long haveValue = SendScintilla(SCI_INDICATORVALUEAT, kForegroundIndicator, start);
        // The right value at the line's start is not enough: text added later can lie beyond the
        // coloured run, which then has to be laid again up to the line's end.
        const bool whole = SendScintilla(SCI_INDICATOREND, kForegroundIndicator, start) >= end;
        if (haveValue != wantValue || (wantValue && !whole)) {
            SendScintilla(SCI_SETINDICATORCURRENT, kForegroundIndicator);
            SendScintilla(SCI_INDICATORCLEARRANGE, start, end - start);
            if (wantValue) {
                SendScintilla(SCI_SETINDICATORVALUE, wantValue);
                SendScintilla(SCI_INDICATORFILLRANGE, start, end - start);
            }
        }
    }
}

void TSynEdit::paintEvent(QPaintEvent *event)
{
    // Must come before the base class paints, so that this repaint already shows the new
    // decorations.
    refreshVisibleLines();
    static const QMetaMethod transientSignal = QMetaMethod::fromSignal(&TSynEdit::paintTransient);
    const bool transient = isSignalConnected(transientSignal);
    if (transient) {
        // The painter's block ends before the base class starts, since a widget can have only one
        // active painter at a time.
        QPainter painter(viewport());
        emit paintTransient(painter, TransientType::Before);
    }
    QsciScintilla::paintEvent(event);
    if (transient) {
        QPainter painter(viewport());
        emit paintTransient(painter, TransientType::After);
    }
}

void TSynEdit::showScrollHint(int value)
{
    if (!(m_options & ScrollHint))
        return;
    // The scroll value counts displayed lines, which differ from document lines when lines are
    // wrapped or hidden, so it is converted first; the control counts from 0, the hint from 1.
    const int line = int(SendScintilla(SCI_DOCLINEFROMVISIBLE, value)) + 1;
    QToolTip::showText(QCursor::pos(), QString::asprintf("Linia: %d", line), this);
}
