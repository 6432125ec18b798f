/*
 * Supplies the script that runs inside the design page and quotes strings for it. C++ calls
 * expressions on window.vornik through EdytorProjektu::wykonaj, and the page calls back through
 * the channel when the selection changes. The flag zmieniony links the two sides: typing, wklej
 * and tabela set it, oddaj reports it together with the markup, and DesignController clears it
 * after taking the text.
 */
#include "tools/design/design_script.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace tools {

QString literalJs(const QString &s)
{
    // The string is wrapped in an array because QJsonDocument takes an array or object, not a bare
    // string. JSON escapes quotes, backslashes and line breaks, so the text cannot end the literal
    // early.
    const QByteArray json = QJsonDocument(QJsonArray{s}).toJson(QJsonDocument::Compact);
    // Drops the array's brackets: ["bold"] is 8 bytes, and the 6 from position 1 are the word with
    // its quotes.
    return QString::fromUtf8(json.mid(1, json.size() - 2));
}

// The table commands start from the cell holding the start of the selection and return false
// outside a table. Columns go by cell index, without counting spans: inserting at index 2 in a row
// of two cells uses its last cell, and deleting skips that row. Splitting a cell with colSpan 3
// leaves 2 and 1, and the attribute is removed where 1 remains.
QString skryptProjektu()
{
    // The first test keeps a second run from resetting the flag or doubling the listeners. The
    // details outlines are an adopted style sheet, not an element, so they do not appear in the
    // outerHTML that oddaj returns. The channel connects asynchronously, so selection changes
    // before kanal is set go unreported.
    return QStringLiteral(R"JS(
(function () {
  if (window.vornik) return;
  var v = window.vornik = { zmieniony: false, kanal: null, arkusz: null };
  v.edycja = function (tak) { document.designMode = tak ? 'on' : 'off'; };
  document.addEventListener('input', function () { v.zmieniony = true; }, true);
  v.zakres = function () {
    var s = getSelection();
    if (s.rangeCount) return s.getRangeAt(0);
    var r = document.createRange();
    r.selectNodeContents(document.body || document.documentElement);
    r.collapse(false);
    s.addRange(r);
    return r;
  };
  v.typ = function () {
    var s = getSelection();
    if (!s.rangeCount) return 'None';
    if (s.isCollapsed) return 'None';
    var r = s.getRangeAt(0);
    if (r.startContainer === r.endContainer && r.endOffset - r.startOffset === 1
        && r.startContainer.childNodes[r.startOffset]
        && r.startContainer.childNodes[r.startOffset].nodeType === 1
        && /^(IMG|TABLE|HR|INPUT|OBJECT|EMBED)$/.test(r.startContainer.childNodes[r.startOffset].tagName))
      return 'Control';
    return 'Text';
  };
  v.zaznaczenie = function () {
    if (v.typ() !== 'Text') return '';
    var d = document.createElement('div');
    d.appendChild(getSelection().getRangeAt(0).cloneContents());
    return d.innerHTML;
  };
  v.wklej = function (html) {
    v.zakres();
    document.execCommand('insertHTML', false, html);
    v.zmieniony = true;
  };
  v.komorka = function () {
    var s = getSelection();
    var n = s.rangeCount ? s.getRangeAt(0).startContainer : null;
    while (n && n.nodeType !== 1) n = n.parentNode;
    return n ? n.closest('td,th') : null;
  };
  var nowa = function (wzor) {
    var c = document.createElement(wzor ? wzor.tagName.toLowerCase() : 'td');
    c.appendChild(document.createElement('br'));
    return c;
  };
  var wiersze = function (k) { return k.closest('table').rows; };
  v.tabela = function (polecenie) {
    var k = v.komorka();
    if (!k) return false;
    var w = k.parentNode, i = k.cellIndex, r, j;
    if (polecenie === 'wiersz') {
      r = w.cloneNode(false);
      for (j = 0; j < w.cells.length; ++j) r.appendChild(nowa(w.cells[j]));
      w.parentNode.insertBefore(r, w.nextSibling);
    } else if (polecenie === 'kolumna') {
      var ws = wiersze(k);
      for (j = 0; j < ws.length; ++j) {
        var obok = ws[j].cells[Math.min(i, ws[j].cells.length - 1)];
        ws[j].insertBefore(nowa(obok), obok ? obok.nextSibling : null);
      }
    } else if (polecenie === 'komorka') {
      w.insertBefore(nowa(k), k.nextSibling);
    } else if (polecenie === 'podziel') {
      var c = nowa(k);
      if (k.colSpan > 1) { var p = k.colSpan; k.colSpan = Math.ceil(p / 2); c.colSpan = Math.floor(p / 2); if (c.colSpan < 2) c.removeAttribute('colspan'); if (k.colSpan < 2) k.removeAttribute('colspan'); }
      w.insertBefore(c, k.nextSibling);
    } else if (polecenie === 'usunWiersz') {
      w.parentNode.removeChild(w);
    } else if (polecenie === 'usunKolumne') {
      var wt = wiersze(k);
      for (j = wt.length - 1; j >= 0; --j) if (wt[j].cells[i]) wt[j].removeChild(wt[j].cells[i]);
    } else if (polecenie === 'usunKomorke') {
      w.removeChild(k);
    }
    v.zmieniony = true;
    return true;
  };
  v.szczegoly = function (tak) {
    if (!v.arkusz) {
      v.arkusz = new CSSStyleSheet();
      v.arkusz.replaceSync('table,td,th,form,div{outline:1px dotted #808080;outline-offset:-1px}');
    }
    var inne = document.adoptedStyleSheets.filter(function (a) { return a !== v.arkusz; });
    document.adoptedStyleSheets = tak ? inne.concat([v.arkusz]) : inne;
  };
  v.stan = function () {
    var q = function (c) { try { return document.queryCommandState(c); } catch (e) { return false; } };
    return { bold: q('bold'), italic: q('italic'), underline: q('underline'),
             justifyLeft: q('justifyLeft'), justifyCenter: q('justifyCenter'), justifyRight: q('justifyRight'),
             insertOrderedList: q('insertOrderedList'), insertUnorderedList: q('insertUnorderedList'),
             tabela: !!v.komorka(), typ: v.typ() };
  };
  v.oddaj = function () {
    return { zmieniony: v.zmieniony, html: document.documentElement ? document.documentElement.outerHTML : '' };
  };
  document.addEventListener('selectionchange', function () {
    if (v.kanal) v.kanal.stan(JSON.stringify(v.stan()));
  });
  if (window.qt && window.QWebChannel)
    new QWebChannel(qt.webChannelTransport, function (c) { v.kanal = c.objects.strona; });
})();
true;
)JS");
}

}  // namespace tools
