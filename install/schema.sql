-- The register database of Travenko.
--
-- The declared types tell the database layer each column's kind:
--   INTEGER PRIMARY KEY AUTOINCREMENT  a counter the database assigns on INSERT
--   INTEGER                            a whole number
--   YESNO                              yes/no, stored as 0 or 1
--   CURRENCY                           an amount in złote, stored as REAL
--   DATE                               a date, stored as ISO text 'YYYY-MM-DD'
--   TEXT COLLATE PL                    text compared without regard to letter case, sorted in
--                                      Polish order (the collation is registered by the
--                                      database layer on every connection it opens)
--
-- Defaults keep the program's own filters true for a row that an INSERT writes only in part:
-- an entry or an order inserted without Zamkniete is open, without Skreslone not struck out,
-- without Zaplacone unpaid, without REC_TMP no placeholder; ids into the ledger and the
-- invoicing module are 0 ("not yet copied", "not yet issued") until they are written.
-- Register numbers, dates and amounts have no default: they stay empty until they are given.
-- Repertorium.Rodzaj and Repertorium.Flaga have no default either: the numbering seed row has
-- no kind, and an entry without a flag shows no flag icon at all (0 is the flag "brak").
--
-- The setup runs the statements one at a time, in one transaction.

CREATE TABLE Klient (
    Id_Klient               INTEGER PRIMARY KEY AUTOINCREMENT,
    Nazwisko                TEXT COLLATE PL,
    Imie                    TEXT COLLATE PL,
    NIP                     TEXT COLLATE PL,
    REGON                   TEXT COLLATE PL,
    Kraj                    TEXT COLLATE PL,
    Miejscowosc             TEXT COLLATE PL,
    Wojewodztwo             TEXT COLLATE PL,
    KodPocztowy             TEXT COLLATE PL,
    Ulica                   TEXT COLLATE PL,
    Dom                     TEXT COLLATE PL,
    Lokal                   TEXT COLLATE PL,
    Telefon                 TEXT COLLATE PL,
    Fax                     TEXT COLLATE PL,
    Email                   TEXT COLLATE PL,
    OsobaKontaktowa         TEXT COLLATE PL,
    Uwagi                   TEXT COLLATE PL,
    REC_DATA                DATE,
    Id_Klient_Primary       INTEGER DEFAULT 0,
    Id_Klient_Secondary     INTEGER DEFAULT 0,
    Data1                   INTEGER DEFAULT 0,
    Data2                   INTEGER DEFAULT 0
);

CREATE TABLE Zlecenie (
    Id_Zlecenie             INTEGER PRIMARY KEY AUTOINCREMENT,
    Id_Klient               INTEGER DEFAULT 0,
    Rodzaj                  INTEGER,
    Numer                   INTEGER,
    Rok                     INTEGER,
    DataPrzyjecia           DATE,
    DataWydania             DATE,
    DoZaplaty               CURRENCY,
    Zamkniete               YESNO NOT NULL DEFAULT 0,
    Zaplacone               YESNO NOT NULL DEFAULT 0,
    Faktura                 TEXT COLLATE PL,
    REC_DATA                DATE,
    REC_TMP                 YESNO NOT NULL DEFAULT 0,
    Id_Zlecenie_Primary     INTEGER DEFAULT 0,
    Id_Zlecenie_Secondary   INTEGER DEFAULT 0,
    Data1                   INTEGER DEFAULT 0,
    Data2                   INTEGER DEFAULT 0,
    Owner                   INTEGER DEFAULT 0,
    Item                    INTEGER DEFAULT 0
);

CREATE TABLE Repertorium (
    Id_Repertorium                  INTEGER PRIMARY KEY AUTOINCREMENT,
    Id_Zlecenie                     INTEGER DEFAULT 0,
    Id_Kategoria                    INTEGER DEFAULT 0,
    Id_Jezyk                        INTEGER DEFAULT 0,
    Rodzaj                          INTEGER,
    Numer                           INTEGER,
    Rok                             INTEGER,
    NumerAll                        INTEGER,
    Czynnosc                        INTEGER DEFAULT 0,
    DokumentOznaczenie              TEXT COLLATE PL,
    DokumentInstytucja              TEXT COLLATE PL,
    DokumentData                    TEXT COLLATE PL,
    DokumentUwagi                   TEXT COLLATE PL,
    Szablon                         TEXT COLLATE PL,
    PisemneLiczbaStron              INTEGER DEFAULT 0,
    PisemneLiczbaEgzemplarzy        INTEGER DEFAULT 0,
    PisemneLiczbaWyrazow            INTEGER DEFAULT 0,
    PisemneLiczbaZnakow             INTEGER DEFAULT 0,
    PobraneWynagrodzenieJednostkowe CURRENCY,
    PobraneWynagrodzenieDokument    CURRENCY,
    PobraneWynagrodzenieDodatkowe   CURRENCY,
    PobraneWynagrodzenie            CURRENCY,
    UstneMiejsce                    TEXT COLLATE PL,
    UstneZakres                     TEXT COLLATE PL,
    UstneCzasTrwania                TEXT COLLATE PL,
    OdmowaKomu                      TEXT COLLATE PL,
    OdmowaData                      TEXT COLLATE PL,
    OdmowaPrzyczyna                 TEXT COLLATE PL,
    Zamkniete                       YESNO NOT NULL DEFAULT 0,
    Skreslone                       YESNO NOT NULL DEFAULT 0,
    Flaga                           INTEGER,
    REC_DATA                        DATE,
    Id_Repertorium_Primary          INTEGER DEFAULT 0,
    Id_Repertorium_Secondaty        INTEGER DEFAULT 0,
    Data1                           INTEGER DEFAULT 0,
    Data2                           INTEGER DEFAULT 0
);

CREATE TABLE Kategoria (
    Id_Kategoria            INTEGER PRIMARY KEY AUTOINCREMENT,
    Kategoria               TEXT COLLATE PL
);

CREATE TABLE Jezyk (
    Id_Jezyk                INTEGER PRIMARY KEY AUTOINCREMENT,
    Skrot                   TEXT COLLATE PL,
    JezykSrc                TEXT COLLATE PL,
    JezykDest               TEXT COLLATE PL,
    Stawka                  CURRENCY,
    StawkaIlosc             INTEGER,
    StawkaZa                TEXT COLLATE PL,
    DokumentReferencyjny    TEXT COLLATE PL
);

CREATE TABLE Tlumacz (
    id_tlumacz                  INTEGER PRIMARY KEY,
    Imie                        TEXT COLLATE PL,
    Nazwisko                    TEXT COLLATE PL,
    DataUrodzenia               TEXT COLLATE PL,
    MiejsceUrodzenia            TEXT COLLATE PL,
    Obywatelstwo                TEXT COLLATE PL,
    ZamieszkanieAdres           TEXT COLLATE PL,
    ZamieszkanieKodPocztowy     TEXT COLLATE PL,
    ZamieszkanieMiejscowosc     TEXT COLLATE PL,
    KorespondencjaFirma         TEXT COLLATE PL,
    KorespondencjaNIP           TEXT COLLATE PL,
    KorespondencjaEmail         TEXT COLLATE PL,
    KorespondencjaAdres         TEXT COLLATE PL,
    KorespondencjaKodPocztowy   TEXT COLLATE PL,
    KorespondencjaMiejscowosc   TEXT COLLATE PL,
    Agent                       INTEGER DEFAULT 0,
    AgentEmail                  TEXT COLLATE PL
);

-- The single row of the translator's particulars; the program only ever updates it.
INSERT INTO Tlumacz (id_tlumacz, Imie, Nazwisko, DataUrodzenia, MiejsceUrodzenia, Obywatelstwo,
    ZamieszkanieAdres, ZamieszkanieKodPocztowy, ZamieszkanieMiejscowosc,
    KorespondencjaFirma, KorespondencjaNIP, KorespondencjaEmail, KorespondencjaAdres,
    KorespondencjaKodPocztowy, KorespondencjaMiejscowosc, Agent, AgentEmail)
VALUES (1, '', '', '', '', '', '', '', '', '', '', '', '', '', '', 0, '');

-- Numbering reads the largest number of a year; the period filters read the order dates;
-- the lists join entries to orders and orders to clients; the delete guards count the entries
-- of a category or a kind of translation; the similar documents of an entry are those of its
-- category and kind of translation (the program adds that index to an older database too).
CREATE INDEX Zlecenie_RokNumer ON Zlecenie (Rok, Numer);
CREATE INDEX Zlecenie_DataPrzyjecia ON Zlecenie (DataPrzyjecia);
CREATE INDEX Zlecenie_DataWydania ON Zlecenie (DataWydania);
CREATE INDEX Zlecenie_Klient ON Zlecenie (Id_Klient);
CREATE INDEX Repertorium_Zlecenie ON Repertorium (Id_Zlecenie);
CREATE INDEX Repertorium_RokNumer ON Repertorium (Rok, Numer);
CREATE INDEX Repertorium_NumerAll ON Repertorium (NumerAll);
CREATE INDEX Repertorium_Kategoria ON Repertorium (Id_Kategoria);
CREATE INDEX Repertorium_Jezyk ON Repertorium (Id_Jezyk);
CREATE INDEX Repertorium_KategoriaJezyk ON Repertorium (Id_Kategoria, Id_Jezyk);
