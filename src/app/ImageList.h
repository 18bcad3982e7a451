#pragma once
// The main window's image list: 16 x 16 pictures of the menus, the toolbar, the grids and the
// status bar, by position. The pictures live in the program's resources (resources/icons).
//
//  0 client                    1 open book (register page, open written entry)
//  2 closed book (closed entry) 3 open folder (orders page, open written order)
//  4 closed folder (closed order)  5 new client     6 new order
//  7 speech bubble with clock (oral, open)  8 speech bubble with tick (oral, closed)
//  9 edit document            10 open book with red cross (refusal)
// 11 print                    12 print and close     13 preview
// 14 attachments              15 save as             16 all clients
// 17 all orders               18 all documents       19 search
// 20 clear search             21 change client       22 delete client
// 23 change order             24 delete order        25 add document to order
// 26 payment                  27 calculator          28 calendar
// 29 VAT invoice              30 bill                31 help
// 32 tips                     33..39 flags red, orange, yellow, green, blue, cyan, brown
// 40 empty (no flag)          41 web page            42 about
// 43 archive                  44 exit                45 report
// 46 send                     47 read from file      48 save to file
// 49 change entry             50 strike out entry    51 delete entry
// 52 new category             53 change category     54 delete category
// 55 new kind of translation  56 translator          57 reference document
// 58 new one-document order   59 change kind of translation
// 60 delete kind of translation
#include <QIcon>
#include <QPixmap>

namespace app {

enum ImageIndex : int {
    imgKlient = 0,
    imgRepertoriumOtwarte = 1,
    imgRepertoriumZamkniete = 2,
    imgZlecenieOtwarte = 3,
    imgZlecenieZamkniete = 4,
    imgNowyKlient = 5,
    imgNoweZlecenie = 6,
    imgUstneOtwarte = 7,
    imgUstneZamkniete = 8,
    imgEdytuj = 9,
    imgOdmowa = 10,
    imgDrukuj = 11,
    imgDrukujZakoncz = 12,
    imgPodglad = 13,
    imgZalaczniki = 14,
    imgZapiszJako = 15,
    imgWszyscyKlienci = 16,
    imgWszystkieZlecenia = 17,
    imgWszystkieDokumenty = 18,
    imgSzukaj = 19,
    imgCzyscKryteria = 20,
    imgZmienKlienta = 21,
    imgUsunKlienta = 22,
    imgZmienZlecenie = 23,
    imgUsunZlecenie = 24,
    imgDodajDokument = 25,
    imgZaplata = 26,
    imgKalkulator = 27,
    imgKalendarz = 28,
    imgFaktura = 29,
    imgRachunek = 30,
    imgPomoc = 31,
    imgPodpowiedzi = 32,
    imgFlaga1 = 33,
    imgFlaga7 = 39,
    imgPusty = 40,
    imgWww = 41,
    imgInformacje = 42,
    imgArchiwizuj = 43,
    imgZakoncz = 44,
    imgRaport = 45,
    imgWyslij = 46,
    imgWczytaj = 47,
    imgZapiszDoPliku = 48,
    imgZmienWpis = 49,
    imgWykreslWpis = 50,
    imgUsunWpis = 51,
    imgNowaKategoria = 52,
    imgZmienKategorie = 53,
    imgUsunKategorie = 54,
    imgNowyRodzaj = 55,
    imgTlumacz = 56,
    imgDokumentReferencyjny = 57,
    imgNoweZlecenie1 = 58,
    imgZmienRodzaj = 59,
    imgUsunRodzaj = 60,
};

// The number of pictures in the list.
int imageCount();
// The picture at a position, as an icon (1x and 2x); a null icon outside the list.
QIcon imageIcon(int index);
// The picture at a position, 16 x 16 (for the device pixel ratio given); a null pixmap outside
// the list.
QPixmap imagePixmap(int index, qreal devicePixelRatio = 1.0);

} // namespace app
