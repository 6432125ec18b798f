/*
 * Supplies the document type declarations and the text of an empty page, whose title and base
 * lines appear only when their arguments are not empty.
 */
#include "authoring/page_sections/page_skeleton.h"

namespace authoring {

const QStringList &definicjeTypuDokumentu()
{
    // Built on the first call and shared by reference afterwards.
    static const QStringList d{
        "<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01//EN\">",
        "<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.0//EN\">",
        "<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">",
        "<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.0 Frameset//EN\">",
        "<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 3.2//EN\">",
        "<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 3.2 Draft//EN\">",
        "<!DOCTYPE html PUBLIC \"-//IETF//DTD HTML//EN//3.2\">",
        "<!DOCTYPE html PUBLIC  \"-//IETF//DTD HTML 2.0//EN\">",
        "<!DOCTYPE html PUBLIC  \"-//IETF//DTD HTML Level 1//EN\">",
        "<!DOCTYPE Channel SYSTEM \"http://www.w3c.org/Channel.dtd\">",
        "<!DOCTYPE wml PUBLIC \"-//WAPFORUM//DTD WML 1.1//EN\" \"http://www.wapforum.org/DTD/wml_1.1.xml\">",
    };
    return d;
}

QByteArray szkieletStrony(const QByteArray &doctype, const QByteArray &tytul, const QByteArray &baza,
                          const StylKodu &styl)
{
    const QByteArray wciecie = styl.wciecie.toLatin1();
    QByteArray s = "<html>\r\n<head>\r\n";
    if (!tytul.isEmpty())
        s += wciecie + "<title>" + tytul + "</title>\r\n";
    if (!baza.isEmpty())
        s += wciecie + "<base href=\"" + baza + '"' + styl.sufiks.toLatin1() + ">\r\n";
    s += "</head>\r\n<body>\r\n";
    const QByteArray koniec = "</body>\r\n</html>\r\n";
    // doctype stays out of zastosujWielkosc and so keeps its own letter case. s already ends in CR
    // LF, so the extra one leaves an empty line between the body's start and end tags.
    return doctype + "\r\n" + zastosujWielkosc(s, styl.wielkosc) + "\r\n" + zastosujWielkosc(koniec, styl.wielkosc);
}

}  // namespace authoring
