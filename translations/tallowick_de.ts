<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>BatchConsole</name>
    <message>
        <source>%1 (file %2 of %3)</source>
        <translation>%1 (Datei %2 von %3)</translation>
    </message>
</context>
<context>
    <name>CheckUniqueCodes</name>
    <message>
        <source>Edited%1 names are not unqique. Fix (yes) or ignore (no)?</source>
        <translation>Bearbeitete Namen nicht eindeutig:%1. Korrigieren (Ja) oder ignorieren (Nein)?</translation>
    </message>
    <message>
        <source> Actor</source>
        <translation> Akteure</translation>
    </message>
    <message>
        <source> Behavior</source>
        <translation> Verhalten</translation>
    </message>
    <message>
        <source> Modifier</source>
        <translation> Modifikatoren</translation>
    </message>
</context>
<context>
    <name>CodeCollisions</name>
    <message>
        <source>(empty)</source>
        <translation>(leer)</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>und %n weiterer</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CodesFile</name>
    <message>
        <source>Not Tallowick custom info file. Proceed anyway?</source>
        <translation>Keine Tallowick-Codedatei. Trotzdem fortfahren?</translation>
    </message>
    <message>
        <source>Edited codes not restored; file format is not right.</source>
        <translation>Bearbeitete Codes nicht wiederhergestellt; das Dateiformat stimmt nicht.</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>%1 is larger than 64 MB, too large for a table of codes or sessions</source>
        <translation>%1 ist größer als 64 MB und damit zu groß für eine Code- oder Sitzungstabelle</translation>
    </message>
</context>
<context>
    <name>CodesPanel</name>
    <message>
        <source>Actor codes from your CSV-TXTtxt files are listed in col 1. A list you can edit is in col 2. Ervix codes are made by adding Behavior and any Modifier codes to these, so you may want to edit them for brevity. Be sure each is unique.</source>
        <translation>Die Akteur-Codes aus Ihren CSV-TXT-Dateien stehen in Spalte 1, eine bearbeitbare Liste in Spalte 2. Ervix-Codes entstehen, indem Verhaltens- und gegebenenfalls Modifikator-Codes an diese angehängt werden; kürzen Sie sie daher eventuell. Achten Sie darauf, dass jeder eindeutig ist.</translation>
    </message>
    <message>
        <source>Beahvior codes from your CSV-TXTtxt files are listed in col 1. A list you can edit is in col 2. Ervix codes are made by adding these edited ones to any Actor codes, so you may want to edit them for brevity. Be sure each is unique.</source>
        <translation>Die Verhaltens-Codes aus Ihren CSV-TXT-Dateien stehen in Spalte 1, eine bearbeitbare Liste in Spalte 2. Ervix-Codes entstehen, indem diese bearbeiteten Codes an gegebenenfalls vorhandene Akteur-Codes angehängt werden; kürzen Sie sie daher eventuell. Achten Sie darauf, dass jeder eindeutig ist.</translation>
    </message>
    <message>
        <source>Modifiers from your CSV-TXT files are listed in col 1. A list you can edit is in col 2. Ervix codes are made by adding these edited ones to any Actor + Behavior codes, so you may want to edit them for brevity. Be sure each is unique.</source>
        <translation>Die Modifikatoren aus Ihren CSV-TXT-Dateien stehen in Spalte 1, eine bearbeitbare Liste in Spalte 2. Ervix-Codes entstehen, indem diese bearbeiteten Codes an die Akteur- und Verhaltens-Codes angehängt werden; kürzen Sie sie daher eventuell. Achten Sie darauf, dass jeder eindeutig ist.</translation>
    </message>
    <message>
        <source>Round to</source>
        <translation>Runden auf</translation>
    </message>
    <message>
        <source>ERX codes</source>
        <translation>ERX-Codes</translation>
    </message>
    <message>
        <source>1/line</source>
        <translation>1 pro Zeile</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>tenths</source>
        <translation>Zehntelsekunden</translation>
    </message>
    <message>
        <source>hundredths</source>
        <translation>Hundertstelsekunden</translation>
    </message>
    <message>
        <source>milliseconds</source>
        <translation>Millisekunden</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>option %1 needs a file name</source>
        <translation>Option %1 braucht einen Dateinamen</translation>
    </message>
    <message>
        <source>%1 must be &quot;&quot; or &quot;_&quot;</source>
        <translation>%1 muss &quot;&quot; oder &quot;_&quot; sein</translation>
    </message>
    <message>
        <source>--timeline must name a .png or .svg file</source>
        <translation>--timeline muss eine .png- oder .svg-Datei nennen</translation>
    </message>
    <message>
        <source>--csv-separator must be , or ;</source>
        <translation>--csv-separator muss , oder ; sein</translation>
    </message>
    <message>
        <source>--word needs NAME=TEXT</source>
        <translation>--word braucht NAME=TEXT</translation>
    </message>
    <message>
        <source>unknown word name &apos;%1&apos; for --word</source>
        <translation>unbekannter Wortname &apos;%1&apos; für --word</translation>
    </message>
    <message>
        <source>--precision must be seconds, tenths, hundredths or milliseconds</source>
        <translation>--precision muss seconds, tenths, hundredths oder milliseconds sein</translation>
    </message>
    <message>
        <source>--line-length must be 0, 80, 100, 120, 180 or 240</source>
        <translation>--line-length muss 0, 80, 100, 120, 180 oder 240 sein</translation>
    </message>
    <message>
        <source>--bad-char must be one of ~ _ # ? |</source>
        <translation>--bad-char muss eines von ~ _ # ? | sein</translation>
    </message>
    <message>
        <source>Usage: tallowick-convert [OPTIONS] EXPORT_FILE...
Converts exports of The Observer into one Ervix event-sequence file (.erx),
as the Tallowick wizard does. Log lines go to standard error.

  -o, --output FILE        the .erx file to write (default with one export file:
                           its path with the extension replaced by .erx)
      --codes FILE         restore edited codes from a .tdf file
      --sessions FILE      session labels and factors from a tab-delimited table
      --write-sessions FILE  write the session table for editing, and stop
      --write-codes FILE   write the .tdf of the codes found, and stop
      --timeline FILE      also draw the converted sessions, as .png or .svg
      --check              run the validation pass only
      --csv-separator ,|;  what separates the fields of comma-separated exports
      --precision seconds|tenths|hundredths|milliseconds
      --line-length 0|80|100|120|180|240   (0: one item a line)
      --ignore-comments    leave comments out of the output
      --show               echo the converted text to standard error
      --word NAME=TEXT     replace a word of the words dialog; NAME is one of
                           time, session, actor, behavior, modifier, type, comment,
                           header-time, header-behavior, header-type, start, stop, point
      --bad-char C         replacement for illegal characters: one of ~ _ # ? |
      --blank-sep S        &quot;&quot; (delete blanks) or &quot;_&quot;
      --session-sep S      &quot;&quot; or &quot;_&quot;, between a file name and a session label
      --code-sep S         &quot;&quot; or &quot;_&quot;, between the parts of an output code
      --allow-duplicates   convert although edited codes of one kind collide
      --translate          messages in the language of the desktop (LANGUAGE, LANG)
  -h, --help               show this help
      --version            show the version

Defaults come from the settings of the Tallowick program; they are never saved.
Exit status: 0 written, 1 validation or conversion could not go on, 2 usage error.
</source>
        <translation>Aufruf: tallowick-convert [OPTIONEN] EXPORTDATEI...
Wandelt Exporte von The Observer in eine Ervix-Ereignisfolgendatei (.erx) um,
wie der Tallowick-Assistent. Protokollzeilen gehen auf die Standardfehlerausgabe.

  -o, --output FILE        die zu schreibende .erx-Datei (Vorgabe bei einer Exportdatei:
                           deren Pfad mit der Endung .erx)
      --codes FILE         bearbeitete Codes aus einer .tdf-Datei wiederherstellen
      --sessions FILE      Sitzungsnamen und Faktoren aus einer Tabelle mit Tabulatoren
      --write-sessions FILE  die Sitzungstabelle zum Bearbeiten schreiben und aufhören
      --write-codes FILE   die .tdf der gefundenen Codes schreiben und aufhören
      --timeline FILE      die konvertierten Sitzungen auch zeichnen, als .png oder .svg
      --check              nur die Prüfung ausführen
      --csv-separator ,|;  was die Felder kommagetrennter Exporte trennt
      --precision seconds|tenths|hundredths|milliseconds
      --line-length 0|80|100|120|180|240   (0: ein Eintrag pro Zeile)
      --ignore-comments    Kommentare nicht in die Ausgabe übernehmen
      --show               den konvertierten Text auf der Standardfehlerausgabe zeigen
      --word NAME=TEXT     ein Wort des Wörterdialogs ersetzen; NAME ist eines von
                           time, session, actor, behavior, modifier, type, comment,
                           header-time, header-behavior, header-type, start, stop, point
      --bad-char C         Ersatz für unzulässige Zeichen: eines von ~ _ # ? |
      --blank-sep S        &quot;&quot; (Leerzeichen löschen) oder &quot;_&quot;
      --session-sep S      &quot;&quot; oder &quot;_&quot;, zwischen Dateiname und Sitzungsname
      --code-sep S         &quot;&quot; oder &quot;_&quot;, zwischen den Teilen eines Ausgabecodes
      --allow-duplicates   konvertieren, obwohl bearbeitete Codes einer Art kollidieren
      --translate          Meldungen in der Sprache des Desktops (LANGUAGE, LANG)
  -h, --help               diese Hilfe zeigen
      --version            die Version zeigen

Die Vorgaben stammen aus den Einstellungen des Programms Tallowick; sie werden nie gespeichert.
Rückgabewert: 0 geschrieben, 1 Prüfung oder Konvertierung konnte nicht weitergehen, 2 Aufruffehler.
</translation>
    </message>
    <message>
        <source>--timeline and the output name the same file</source>
        <translation>--timeline und die Ausgabe nennen dieselbe Datei</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a regular file; it is never replaced</source>
        <translation>&apos;%1&apos; ist keine reguläre Datei; sie wird nie ersetzt</translation>
    </message>
    <message>
        <source>the output %1 is also an input; nothing was written.</source>
        <translation>die Ausgabe %1 ist auch eine Eingabe; es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>no export file given</source>
        <translation>keine Exportdatei angegeben</translation>
    </message>
    <message>
        <source>an export file name is empty (&apos;&apos;)</source>
        <translation>ein Exportdateiname ist leer (&apos;&apos;)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a regular file; export files are read twice</source>
        <translation>&apos;%1&apos; ist keine reguläre Datei; Exportdateien werden zweimal gelesen</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a regular file</source>
        <translation>&apos;%1&apos; ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is larger than 64 MB, too large for a table of codes or sessions</source>
        <translation>&apos;%1&apos; ist größer als 64 MB und damit zu groß für eine Code- oder Sitzungstabelle</translation>
    </message>
    <message>
        <source>--output is required with several export files</source>
        <translation>--output ist bei mehreren Exportdateien erforderlich</translation>
    </message>
    <message>
        <source>--timeline cannot be used with --check</source>
        <translation>--timeline kann nicht mit --check verwendet werden</translation>
    </message>
    <message>
        <source>--timeline cannot be used with --write-sessions</source>
        <translation>--timeline kann nicht mit --write-sessions verwendet werden</translation>
    </message>
    <message>
        <source>--timeline cannot be used with --write-codes</source>
        <translation>--timeline kann nicht mit --write-codes verwendet werden</translation>
    </message>
    <message>
        <source>the words for time, behavior and type must not be empty</source>
        <translation>die Wörter für Zeit, Verhalten und Typ dürfen nicht leer sein</translation>
    </message>
</context>
<context>
    <name>ConvertFile</name>
    <message>
        <source>%1 has changed since it was checked. The conversion stopped; nothing was written.</source>
        <translation>%1 wurde seit der Prüfung geändert. Die Konvertierung wurde abgebrochen; es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>%1 could not be read again. The conversion stopped; nothing was written.</source>
        <translation>%1 konnte nicht erneut gelesen werden. Die Konvertierung wurde abgebrochen; es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>%1: 1 more pairing problem.</source>
        <translation>%1: 1 weiteres Paarungsproblem.</translation>
    </message>
    <message>
        <source>%1: %2 more pairing problems.</source>
        <translation>%1: %2 weitere Paarungsprobleme.</translation>
    </message>
</context>
<context>
    <name>ConvertTool</name>
    <message>
        <source>tallowick-convert: %1
Try &apos;tallowick-convert --help&apos; for more information.
</source>
        <translation>tallowick-convert: %1
Weitere Informationen mit &apos;tallowick-convert --help&apos;.
</translation>
    </message>
    <message>
        <source>Cannot write to standard output: %1</source>
        <translation>Kann nicht auf die Standardausgabe schreiben: %1</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 fehlt</translation>
    </message>
    <message>
        <source>tallowick-convert: cannot draw the timeline: %1
</source>
        <translation>tallowick-convert: die Zeitleiste kann nicht gezeichnet werden: %1
</translation>
    </message>
    <message>
        <source>Cannot write the temporary file %1: %2</source>
        <translation>Die temporäre Datei %1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>FieldSplitter</name>
    <message>
        <source>More than %1items; excess ignored.</source>
        <translation>Mehr als %1 Felder; die übrigen werden ignoriert.</translation>
    </message>
    <message>
        <source>No closing &quot; or no semicolon after closing &quot;; line ignored.</source>
        <translation>Kein schließendes &quot; oder kein Semikolon nach dem schließenden &quot;; Zeile ignoriert.</translation>
    </message>
    <message>
        <source>No closing &quot; or no comma after closing &quot;; line ignored.</source>
        <translation>Kein schließendes &quot; oder kein Komma nach dem schließenden &quot;; Zeile ignoriert.</translation>
    </message>
</context>
<context>
    <name>FileMessages</name>
    <message>
        <source>%1 saved</source>
        <translation>%1 gespeichert</translation>
    </message>
    <message>
        <source>%1 opened</source>
        <translation>%1 geöffnet</translation>
    </message>
    <message>
        <source>%1; the file is %2</source>
        <translation>%1; die Datei ist %2</translation>
    </message>
</context>
<context>
    <name>FillWizardTables</name>
    <message>
        <source>File name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Session name</source>
        <translation>Sitzungsname</translation>
    </message>
    <message>
        <source># lines</source>
        <translation>Anz. Zeilen</translation>
    </message>
    <message>
        <source>OBS actor codes</source>
        <translation>OBS-Akteur-Codes</translation>
    </message>
    <message>
        <source>Edited actor codes</source>
        <translation>Bearbeitete Akteur-Codes</translation>
    </message>
    <message>
        <source>OBS behavior codes</source>
        <translation>OBS-Verhaltens-Codes</translation>
    </message>
    <message>
        <source>Edited behavior codes</source>
        <translation>Bearbeitete Verhaltens-Codes</translation>
    </message>
    <message>
        <source>OBS modifiers</source>
        <translation>OBS-Modifikatoren</translation>
    </message>
    <message>
        <source>Edited modifiers</source>
        <translation>Bearbeitete Modifikatoren</translation>
    </message>
</context>
<context>
    <name>GuideWindow</name>
    <message>
        <source>Tallowick User Guide</source>
        <translation>Tallowick-Benutzerhandbuch</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vor</translation>
    </message>
    <message>
        <source>&amp;Home</source>
        <translation>&amp;Startseite</translation>
    </message>
</context>
<context>
    <name>LogView</name>
    <message>
        <source>*** Older lines were dropped; the log keeps the last %1.</source>
        <translation>*** Ältere Zeilen wurden verworfen; das Protokoll behält die letzten %1.</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Zeitleiste</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Save &amp;picture...</source>
        <translation>&amp;Bild speichern...</translation>
    </message>
    <message>
        <source>&amp;All sessions</source>
        <translation>&amp;Alle Sitzungen</translation>
    </message>
    <message>
        <source>Save picture... draws every session, one under another</source>
        <translation>Bild speichern... zeichnet alle Sitzungen untereinander</translation>
    </message>
    <message>
        <source>&amp;Fit</source>
        <translation>&amp;Einpassen</translation>
    </message>
    <message>
        <source>Show the whole session</source>
        <translation>Die ganze Sitzung zeigen</translation>
    </message>
    <message>
        <source>Zoom in (+, or Ctrl and the mouse wheel)</source>
        <translation>Vergrößern (+ oder Strg und Mausrad)</translation>
    </message>
    <message>
        <source>Zoom out (-, or Ctrl and the mouse wheel)</source>
        <translation>Verkleinern (- oder Strg und Mausrad)</translation>
    </message>
    <message>
        <source>Bars are states, ticks are points; hatched marks are pairing problems (point at one for its message).</source>
        <translation>Balken sind Zustände, Striche sind Punktereignisse; schraffierte Marken sind Paarungsprobleme (zeigen Sie darauf, um die Meldung zu sehen).</translation>
    </message>
    <message>
        <source>The preview shows the first %1 of the %2 lines; Convert writes them all.</source>
        <translation>Die Vorschau zeigt die ersten %1 der %2 Zeilen; Konvertieren schreibt alle.</translation>
    </message>
    <message>
        <source>Line %1, column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>SVG-Zeichnung (*.svg)</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>Pro&amp;blems (%1)</source>
        <translation>&amp;Probleme (%1)</translation>
    </message>
</context>
<context>
    <name>RunConversion</name>
    <message>
        <source>Ervix-formatted data:</source>
        <translation>Daten im Ervix-Format:</translation>
    </message>
    <message>
        <source>Ervix-formatted declaration:</source>
        <translation>Deklaration im Ervix-Format:</translation>
    </message>
</context>
<context>
    <name>SaveErxFile</name>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>%1 kann nicht gespeichert werden: %2</translation>
    </message>
</context>
<context>
    <name>SaveProgress</name>
    <message>
        <source>Saving</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Saving %1
%2 of %3 MB</source>
        <extracomment>The file being saved, then how much of it is written.</extracomment>
        <translation>%1 wird gespeichert
%2 von %3 MB</translation>
    </message>
</context>
<context>
    <name>SessionTable</name>
    <message>
        <source>Sessions %1 and %2 are both labelled %3.</source>
        <translation>Die Sitzungen %1 und %2 heißen beide %3.</translation>
    </message>
    <message>
        <source>Sessions %1 and %2 are all labelled %3.</source>
        <translation>Die Sitzungen %1 und %2 heißen alle %3.</translation>
    </message>
    <message>
        <source>the session table is empty</source>
        <translation>die Sitzungstabelle ist leer</translation>
    </message>
    <message>
        <source>the session table does not begin with the headings File name, Session name, # lines</source>
        <translation>die Sitzungstabelle beginnt nicht mit den Überschriften File name, Session name, # lines</translation>
    </message>
    <message>
        <source>the session table has %1 factor columns; at most %2 are allowed</source>
        <translation>die Sitzungstabelle hat %1 Faktorspalten; höchstens %2 sind erlaubt</translation>
    </message>
    <message>
        <source>the session table has %1 session rows, but %2 sessions were found</source>
        <translation>die Sitzungstabelle hat %1 Sitzungszeilen, gefunden wurden aber %2 Sitzungen</translation>
    </message>
    <message>
        <source>row %1 of the session table names the file &apos;%2&apos;, but session %1 was found in &apos;%3&apos;</source>
        <translation>Zeile %1 der Sitzungstabelle nennt die Datei &apos;%2&apos;, Sitzung %1 wurde aber in &apos;%3&apos; gefunden</translation>
    </message>
    <message>
        <source>Sessions %1 and %2 more are all labelled %3.</source>
        <translation>Die Sitzungen %1 und %2 weitere heißen alle %3.</translation>
    </message>
    <message>
        <source>1 more label is given to several sessions.</source>
        <translation>1 weitere Bezeichnung tragen mehrere Sitzungen.</translation>
    </message>
    <message>
        <source>%1 more labels are each given to several sessions.</source>
        <translation>%1 weitere Bezeichnungen tragen jeweils mehrere Sitzungen.</translation>
    </message>
</context>
<context>
    <name>SessionsPage</name>
    <message>
        <source>Edit factor names---&gt;</source>
        <translation>Faktornamen bearbeiten---&gt;</translation>
    </message>
</context>
<context>
    <name>SessionsPanel</name>
    <message>
        <source>In the grid below, edit session labels if you wish. If you have factors, edit factor names (top grid) and factor level labels (bottom grid).</source>
        <translation>Bearbeiten Sie in der Tabelle unten nach Wunsch die Sitzungsnamen. Wenn Sie Faktoren haben, bearbeiten Sie die Faktornamen (obere Tabelle) und die Namen der Faktorstufen (untere Tabelle).</translation>
    </message>
    <message>
        <source>Make file name the session label</source>
        <translation>Dateinamen als Sitzungsnamen verwenden</translation>
    </message>
    <message>
        <source>Add file name to the session label</source>
        <translation>Dateinamen an den Sitzungsnamen anfügen</translation>
    </message>
    <message>
        <source># factors</source>
        <translation>Anz. Faktoren</translation>
    </message>
    <message>
        <source>Ignore Comments</source>
        <translation>Kommentare ignorieren</translation>
    </message>
</context>
<context>
    <name>TAboutTallowick</name>
    <message>
        <source>About Tallowick</source>
        <translation>Über Tallowick</translation>
    </message>
    <message>
        <source>Tallowick:  Convert The Observer
 CSV (comma-separated values) files into Ervix-formatted ERX files.</source>
        <translation>Tallowick:  Wandelt CSV-Dateien von The Observer
 (kommagetrennte Werte) in ERX-Dateien im Ervix-Format um.</translation>
    </message>
    <message>
        <source>Version 4.1, February 20, 2019</source>
        <translation>Version 4.1, 20. Februar 2019</translation>
    </message>
    <message>
        <source>Your feedback, comments, and suggestions</source>
        <translation>Ihre Rückmeldungen, Kommentare und Vorschläge</translation>
    </message>
    <message>
        <source>are hightly appreciated.</source>
        <translation>sind sehr willkommen.</translation>
    </message>
    <message>
        <source>Please report problems through the project&apos;s issue tracker.</source>
        <translation>Bitte melden Sie Probleme über den Issue-Tracker des Projekts.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Copyright (C) 2027 the Tallowick developers.</source>
        <translation>Copyright (C) 2027 die Entwickler von Tallowick.</translation>
    </message>
    <message>
        <source>Tallowick is free software: you may share and change it under the terms of the GNU General Public License, version 3 or (at your choice) any later version. It comes with no warranty, to the extent permitted by law.</source>
        <translation>Tallowick ist freie Software: Sie dürfen es unter den Bedingungen der GNU General Public License, Version 3 oder (nach Ihrer Wahl) jeder späteren Version, weitergeben und verändern. Es wird ohne jede Gewährleistung geliefert, soweit das Gesetz es zulässt.</translation>
    </message>
    <message>
        <source>See &lt;https://www.gnu.org/licenses/gpl-3.0.html&gt; for the licence&apos;s text.</source>
        <translation>Den Text der Lizenz finden Sie unter &lt;https://www.gnu.org/licenses/gpl-3.0.html&gt;.</translation>
    </message>
</context>
<context>
    <name>TObsToErx</name>
    <message>
        <source>Tallowick 4.0: Convert OBS-CSV to ERX files</source>
        <translation>Tallowick 4.0: OBS-CSV in ERX-Dateien umwandeln</translation>
    </message>
    <message>
        <source>If options are as you wish, select files to convert.  </source>
        <translation>Wenn die Optionen Ihren Wünschen entsprechen, wählen Sie die zu konvertierenden Dateien.  </translation>
    </message>
    <message>
        <source>Use the File menu (or tool bar icon) to select one or more The Observer text files (.txt).</source>
        <translation>Wählen Sie über das Menü Datei (oder das Symbol in der Werkzeugleiste) eine oder mehrere Textdateien von The Observer (.txt).</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>O&amp;ptions...</source>
        <translation>O&amp;ptionen...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <source>&amp;Clear Window</source>
        <translation>&amp;Fenster leeren</translation>
    </message>
    <message>
        <source>Change &amp;Font...</source>
        <translation>&amp;Schriftart ändern...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Save Log...</source>
        <translation>Protokoll speichern...</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Open data files</source>
        <translation>Datendateien öffnen</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>Select more files to convert or exit.</source>
        <translation>Wählen Sie weitere Dateien zum Konvertieren, oder beenden Sie das Programm.</translation>
    </message>
    <message>
        <source>Save Log</source>
        <translation>Protokoll speichern</translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source> + %1 more</source>
        <translation> + %1 weitere</translation>
    </message>
    <message>
        <source>*** %1 is not a text export; left out.</source>
        <translation>*** %1 ist kein Textexport; ausgelassen.</translation>
    </message>
    <message>
        <source>Clear the log? Its 1 line cannot be brought back.</source>
        <translation>Das Protokoll leeren? Seine 1 Zeile kann nicht zurückgeholt werden.</translation>
    </message>
    <message>
        <source>Clear the log? Its %1 lines cannot be brought back.</source>
        <translation>Das Protokoll leeren? Seine %1 Zeilen können nicht zurückgeholt werden.</translation>
    </message>
    <message>
        <source>%1 has problems (see above); nothing was converted.</source>
        <translation>%1 hat Probleme (siehe oben); nichts wurde konvertiert.</translation>
    </message>
    <message>
        <source>1 of %1 files has problems (see above); nothing was converted.</source>
        <translation>1 von %1 Dateien hat Probleme (siehe oben); nichts wurde konvertiert.</translation>
    </message>
    <message>
        <source>%1 of %2 files have problems (see above); nothing was converted.</source>
        <translation>%1 von %2 Dateien haben Probleme (siehe oben); nichts wurde konvertiert.</translation>
    </message>
    <message>
        <source>Tallowick log %1.txt</source>
        <translation>Tallowick-Protokoll %1.txt</translation>
    </message>
    <message>
        <source>&amp;User Guide</source>
        <translation>Benutzer&amp;handbuch</translation>
    </message>
    <message>
        <source>The user guide was not found. Tallowick looked for it in:
%1</source>
        <translation>Das Benutzerhandbuch wurde nicht gefunden. Tallowick hat es hier gesucht:
%1</translation>
    </message>
    <message>
        <source>OBS-CSV Text Files and Excel workbooks (*.txt,*.csv,*.xlsx)</source>
        <translation>OBS-CSV-Textdateien und Excel-Arbeitsmappen (*.txt,*.csv,*.xlsx)</translation>
    </message>
    <message>
        <source>Excel workbooks (*.xlsx)</source>
        <translation>Excel-Arbeitsmappen (*.xlsx)</translation>
    </message>
</context>
<context>
    <name>TOptionsTallowick</name>
    <message>
        <source>Tallowick Options</source>
        <translation>Tallowick-Optionen</translation>
    </message>
    <message>
        <source>Replace illegal characters with</source>
        <translation>Unzulässige Zeichen ersetzen durch</translation>
    </message>
    <message>
        <source>For names (Codes, etc.)</source>
        <translation>Für Namen (Codes usw.)</translation>
    </message>
    <message>
        <source>delete blanks initially</source>
        <translation>Leerzeichen zunächst löschen</translation>
    </message>
    <message>
        <source>replace_blanks_with _underscores</source>
        <translation>Leerzeichen_durch _Unterstriche_ersetzen</translation>
    </message>
    <message>
        <source>When adding to Session names</source>
        <translation>Beim Anfügen an Sitzungsnamen</translation>
    </message>
    <message>
        <source>no separator</source>
        <translation>kein Trennzeichen</translation>
    </message>
    <message>
        <source>separate_with_underscores</source>
        <translation>mit_Unterstrichen_trennen</translation>
    </message>
    <message>
        <source>When forming  ERX codes</source>
        <translation>Beim Bilden von ERX-Codes</translation>
    </message>
    <message>
        <source>Comma-separated exports are separated by:</source>
        <translation>Kommagetrennte Exporte sind getrennt durch:</translation>
    </message>
    <message>
        <source>comma</source>
        <translation>Komma</translation>
    </message>
    <message>
        <source>semicolon</source>
        <translation>Semikolon</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TSelectObsWords</name>
    <message>
        <source>OBS data-file headings, and header-line and event-type text</source>
        <translation>Spaltenüberschriften der OBS-Datendateien, Text der Kopfzeile und der Ereignistypen</translation>
    </message>
    <message>
        <source>Tallowick needs to connect ERX roles with the appropriate columns in </source>
        <translation>Tallowick muss die ERX-Rollen mit den passenden Spalten in den </translation>
    </message>
    <message>
        <source>The Observer text files you want to convert.</source>
        <translation>Textdateien von The Observer verbinden, die Sie konvertieren möchten.</translation>
    </message>
    <message>
        <source>For each ERX role you use--the ERX roles of Time, Behavior, and Event </source>
        <translation>Für jede ERX-Rolle, die Sie verwenden (Zeit, Verhalten und Ereignistyp </translation>
    </message>
    <message>
        <source>Type are required; the other ERX roles are optional--Tallowick expects </source>
        <translation>sind erforderlich, die anderen ERX-Rollen optional), erwartet Tallowick </translation>
    </message>
    <message>
        <source>to find a column heading in your OBS files that contains exactly the text </source>
        <translation>in Ihren OBS-Dateien eine Spaltenüberschrift, die genau den Text </translation>
    </message>
    <message>
        <source>shown in the box next to each ERX role.  </source>
        <translation>enthält, der im Feld neben der ERX-Rolle steht.  </translation>
    </message>
    <message>
        <source>For each file, Tallowick need to find a line containing column headers, if </source>
        <translation>In jeder Datei muss Tallowick eine Zeile mit Spaltenüberschriften </translation>
    </message>
    <message>
        <source>not the first line in the file, one shortly thereafter.  Tallowick defines the </source>
        <translation>finden; ist es nicht die erste Zeile der Datei, dann eine kurz danach.  </translation>
    </message>
    <message>
        <source>header as the first line that contains the words Time, Behavior, and Type.  </source>
        <translation>Kopfzeile ist die erste Zeile mit den Wörtern Time, Behavior und Type.  </translation>
    </message>
    <message>
        <source>For each event, Tallowick needs to know whether the Event Type column </source>
        <translation>Für jedes Ereignis muss Tallowick wissen, ob die Spalte Ereignistyp </translation>
    </message>
    <message>
        <source>contains Start, Stop, or Point.  </source>
        <translation>Start, Stop oder Point enthält.  </translation>
    </message>
    <message>
        <source>In all cases, if you want other text used, you can edit the defaults shown. </source>
        <translation>Wenn Sie einen anderen Text wünschen, ändern Sie die gezeigten Vorgaben. </translation>
    </message>
    <message>
        <source>Matches need only contain the text, thus ‘Start’ matches ‘State Start’.</source>
        <translation>Es genügt, dass der Text enthalten ist: „Start“ passt auf „State Start“.</translation>
    </message>
    <message>
        <source>ERX role</source>
        <translation>ERX-Rolle</translation>
    </message>
    <message>
        <source> text for OBS heading</source>
        <translation> Text der OBS-Überschrift</translation>
    </message>
    <message>
        <source> text for header line</source>
        <translation> Text der Kopfzeile</translation>
    </message>
    <message>
        <source> text for event type</source>
        <translation> Text des Ereignistyps</translation>
    </message>
    <message>
        <source>Words for Time, Behavior, and Type all need to be specified</source>
        <translation>Die Wörter für Zeit, Verhalten und Ereignistyp müssen alle angegeben sein</translation>
    </message>
    <message>
        <source>Fix or select upper-right hand X to abort</source>
        <translation>Korrigieren Sie sie, oder brechen Sie mit dem X oben rechts ab</translation>
    </message>
    <message>
        <source>&amp;Time</source>
        <translation>&amp;Zeit</translation>
    </message>
    <message>
        <source>&amp;Session</source>
        <translation>&amp;Sitzung</translation>
    </message>
    <message>
        <source>&amp;Actor</source>
        <translation>&amp;Akteur</translation>
    </message>
    <message>
        <source>&amp;Behavior</source>
        <translation>&amp;Verhalten</translation>
    </message>
    <message>
        <source>&amp;Modifier</source>
        <translation>&amp;Modifikator</translation>
    </message>
    <message>
        <source>&amp;Event type</source>
        <translation>&amp;Ereignistyp</translation>
    </message>
    <message>
        <source>&amp;Comment</source>
        <translation>&amp;Kommentar</translation>
    </message>
    <message>
        <source>T&amp;ime</source>
        <translation>Ze&amp;it</translation>
    </message>
    <message>
        <source>Be&amp;havior</source>
        <translation>Ver&amp;halten</translation>
    </message>
    <message>
        <source>Event t&amp;ype</source>
        <translation>Ereignist&amp;yp</translation>
    </message>
    <message>
        <source>Sta&amp;rt</source>
        <translation>Sta&amp;rt</translation>
    </message>
    <message>
        <source>Sto&amp;p</source>
        <translation>Sto&amp;pp</translation>
    </message>
    <message>
        <source>Poi&amp;nt</source>
        <translation>Pu&amp;nkt</translation>
    </message>
    <message>
        <source>&amp;OK, proceed</source>
        <translation>&amp;OK, weiter</translation>
    </message>
</context>
<context>
    <name>TStepByStep</name>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Op&amp;en sessions...</source>
        <translation>Sitzungen öffne&amp;n...</translation>
    </message>
    <message>
        <source>Save sess&amp;ions...</source>
        <translation>Sitzungen s&amp;peichern...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Konvertieren</translation>
    </message>
    <message>
        <source>Preview...</source>
        <translation>Vorschau...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Tab-Delimited Codes (*.tdf)</source>
        <translation>Codes mit Tabulatoren (*.tdf)</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>Open brief codes</source>
        <translation>Kurzcodes öffnen</translation>
    </message>
    <message>
        <source>The output %1 is also an input; choose another file.</source>
        <translation>Die Ausgabe %1 ist auch eine Eingabe; wählen Sie eine andere Datei.</translation>
    </message>
    <message>
        <source>%1 is not a regular file; choose another file.</source>
        <translation>%1 ist keine reguläre Datei; wählen Sie eine andere Datei.</translation>
    </message>
    <message>
        <source>Save brief codes</source>
        <translation>Kurzcodes speichern</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>%1 is larger than 64 MB, too large for a table of codes or sessions</source>
        <translation>%1 ist größer als 64 MB und damit zu groß für eine Code- oder Sitzungstabelle</translation>
    </message>
    <message>
        <source>Open session table</source>
        <translation>Sitzungstabelle öffnen</translation>
    </message>
    <message>
        <source>Save session table</source>
        <translation>Sitzungstabelle speichern</translation>
    </message>
    <message>
        <source>Convert anyway</source>
        <translation>Trotzdem konvertieren</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Save ERX file</source>
        <translation>ERX-Datei speichern</translation>
    </message>
    <message>
        <source>ERX file (*.erx)</source>
        <translation>ERX-Datei (*.erx)</translation>
    </message>
    <message>
        <source>Exit without converting?</source>
        <translation>Beenden, ohne zu konvertieren?</translation>
    </message>
    <message>
        <source>Add and edit any factors</source>
        <translation>Faktoren hinzufügen und bearbeiten</translation>
    </message>
    <message>
        <source>Edit actor names</source>
        <translation>Akteurnamen bearbeiten</translation>
    </message>
    <message>
        <source>Edit behavior code names</source>
        <translation>Namen der Verhaltens-Codes bearbeiten</translation>
    </message>
    <message>
        <source>Edit modifier names</source>
        <translation>Modifikatornamen bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Edited codes</source>
        <translation>Bearbeitete Codes</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sitzungen</translation>
    </message>
    <message>
        <source>Session table (*.tsv *.txt)</source>
        <translation>Sitzungstabelle (*.tsv *.txt)</translation>
    </message>
</context>
<context>
    <name>TextLoader</name>
    <message>
        <source>U-%1%2 ignored in UTF-16. Try convert to UTF-8. Continue or Abort?</source>
        <translation>U-%1%2 in UTF-16 ignoriert. Versuchen Sie, die Datei nach UTF-8 umzuwandeln. Fortfahren oder abbrechen?</translation>
    </message>
    <message>
        <source>UTF-32 and RTF not supported</source>
        <translation>UTF-32 und RTF werden nicht unterstützt</translation>
    </message>
</context>
<context>
    <name>TimelinePicture</name>
    <message>
        <source>A picture this large cannot be saved as PNG, only as SVG</source>
        <translation>Ein so großes Bild kann nicht als PNG gespeichert werden, nur als SVG</translation>
    </message>
    <message>
        <source>Pictures are saved as .png or .svg</source>
        <translation>Bilder werden als .png oder .svg gespeichert</translation>
    </message>
</context>
<context>
    <name>TimelineView</name>
    <message>
        <source>%1 from %2 to %3</source>
        <translation>%1 von %2 bis %3</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 bei %2</translation>
    </message>
</context>
<context>
    <name>ValidateFiles</name>
    <message>
        <source>%1: %2 characters above U+00FF were dropped.</source>
        <translation>%1: %2 Zeichen oberhalb von U+00FF wurden verworfen.</translation>
    </message>
    <message>
        <source>%1 is too large to convert with the memory available.</source>
        <translation>%1 ist zu groß, um mit dem verfügbaren Speicher konvertiert zu werden.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sitzung</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Verhalten</translation>
    </message>
    <message>
        <source>Event type</source>
        <translation>Ereignistyp</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>und %1 weitere</translation>
    </message>
    <message>
        <source>%1 was not read: the conversion of UTF-16 characters was stopped.</source>
        <translation>%1 wurde nicht gelesen: die Umwandlung der UTF-16-Zeichen wurde abgebrochen.</translation>
    </message>
    <message>
        <source>%1 is corrupted.</source>
        <translation>%1 ist beschädigt.</translation>
    </message>
    <message>
        <source>%1 does not have a header line.</source>
        <translation>%1 hat keine Kopfzeile.</translation>
    </message>
    <message>
        <source>%1 has no data line after the header.</source>
        <translation>%1 hat keine Datenzeile nach der Kopfzeile.</translation>
    </message>
    <message>
        <source>%1 has more than %2 modifier columns; only the first %2 are used.</source>
        <translation>%1 hat mehr als %2 Modifikatorspalten; nur die ersten %2 werden verwendet.</translation>
    </message>
    <message>
        <source>%1 has no column for %2.</source>
        <translation>%1 hat keine Spalte für %2.</translation>
    </message>
    <message>
        <source>%1 %2 invalid times.</source>
        <translation>%1: %2 ungültige Zeiten.</translation>
    </message>
    <message>
        <source>line %1: time &quot;%2&quot;</source>
        <translation>Zeile %1: Zeit &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 %2 invalid event types.</source>
        <translation>%1: %2 ungültige Ereignistypen.</translation>
    </message>
    <message>
        <source>line %1: event type &quot;%2&quot;</source>
        <translation>Zeile %1: Ereignistyp &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 is OK</source>
        <translation>%1 ist in Ordnung</translation>
    </message>
    <message>
        <source>No files selected to convert.</source>
        <translation>Keine Dateien zum Konvertieren ausgewählt.</translation>
    </message>
    <message>
        <source>The check was stopped.</source>
        <translation>Die Prüfung wurde abgebrochen.</translation>
    </message>
    <message>
        <source>%1 is a session table, not an export; open it in the wizard with File &gt; Open sessions...</source>
        <translation>%1 ist eine Sitzungstabelle, kein Export; öffnen Sie sie im Assistenten mit Datei &gt; Sitzungen öffnen...</translation>
    </message>
    <message>
        <source>%1 is an edited-codes file, not an export; open it in the wizard with File &gt; Open...</source>
        <translation>%1 ist eine Datei bearbeiteter Codes, kein Export; öffnen Sie sie im Assistenten mit Datei &gt; Öffnen...</translation>
    </message>
    <message>
        <source>%1 is a converted .erx file, not an export.</source>
        <translation>%1 ist eine konvertierte .erx-Datei, kein Export.</translation>
    </message>
    <message>
        <source>%1 was not read: it is an Excel 97-2003 or password-protected workbook; save it as .xlsx or as text.</source>
        <translation>%1 wurde nicht gelesen: Es ist eine Excel-97-2003- oder kennwortgeschützte Arbeitsmappe; speichern Sie sie als .xlsx oder als Text.</translation>
    </message>
    <message>
        <source>%1 was not read: it is not a workbook that can be read (%2).</source>
        <translation>%1 wurde nicht gelesen: Es ist keine lesbare Arbeitsmappe (%2).</translation>
    </message>
    <message>
        <source>%1: only its first sheet, &quot;%2&quot;, was read; 1 more sheet was left out.</source>
        <translation>%1: Nur das erste Blatt, „%2“, wurde gelesen; 1 weiteres Blatt wurde ausgelassen.</translation>
    </message>
    <message>
        <source>%1: only its first sheet, &quot;%2&quot;, was read; %3 more sheets were left out.</source>
        <translation>%1: Nur das erste Blatt, „%2“, wurde gelesen; %3 weitere Blätter wurden ausgelassen.</translation>
    </message>
</context>
<context>
    <name>ValidationProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Checking %1 (file %2 of %3)
line %4 of %5</source>
        <translation>Prüfe %1 (Datei %2 von %3)
Zeile %4 von %5</translation>
    </message>
    <message>
        <source>Converting %1 (file %2 of %3)
line %4 of %5</source>
        <translation>Konvertiere %1 (Datei %2 von %3)
Zeile %4 von %5</translation>
    </message>
</context>
<context>
    <name>WizardPanel</name>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>&amp;Preview...</source>
        <translation>&amp;Vorschau...</translation>
    </message>
    <message>
        <source>C&amp;onvert</source>
        <translation>&amp;Konvertieren</translation>
    </message>
</context>
<context>
    <name>Workbook</name>
    <message>
        <source>its part %1 is not well-formed XML</source>
        <translation>ihr Teil %1 ist kein wohlgeformtes XML</translation>
    </message>
    <message>
        <source>a row or cell lies beyond the last one a sheet can have</source>
        <translation>eine Zeile oder Zelle liegt jenseits der letzten, die ein Blatt haben kann</translation>
    </message>
    <message>
        <source>a cell refers to a shared string that is not there</source>
        <translation>eine Zelle verweist auf einen gemeinsamen Text, der fehlt</translation>
    </message>
    <message>
        <source>it holds no workbook part</source>
        <translation>sie enthält keinen Arbeitsmappenteil</translation>
    </message>
    <message>
        <source>it lists no sheet</source>
        <translation>sie nennt kein Blatt</translation>
    </message>
    <message>
        <source>its first sheet is missing</source>
        <translation>ihr erstes Blatt fehlt</translation>
    </message>
    <message>
        <source>its archive is damaged or cut short</source>
        <translation>ihr Archiv ist beschädigt oder abgeschnitten</translation>
    </message>
    <message>
        <source>its part %1 is damaged</source>
        <translation>ihr Teil %1 ist beschädigt</translation>
    </message>
    <message>
        <source>its part %1 is missing</source>
        <translation>ihr Teil %1 fehlt</translation>
    </message>
    <message>
        <source>its parts would inflate to more than %1 times its size</source>
        <translation>ihre Teile würden auf mehr als das %1-Fache ihrer Größe anwachsen</translation>
    </message>
    <message>
        <source>its parts would not fit in the memory available</source>
        <translation>ihre Teile passten nicht in den verfügbaren Speicher</translation>
    </message>
</context>
<context>
    <name>WriteSession</name>
    <message>
        <source>%1 line %2: %3 starts at %4 and is never stopped; it ends with the session at %5.</source>
        <translation>%1 Zeile %2: %3 beginnt bei %4 und wird nie gestoppt; es endet mit der Sitzung bei %5.</translation>
    </message>
    <message>
        <source>%1 line %2: %3 ends at %4, before it starts at %5.</source>
        <translation>%1 Zeile %2: %3 endet bei %4, bevor es bei %5 beginnt.</translation>
    </message>
    <message>
        <source>%1 line %2: %3 starts at %4 and starts again at %5 (line %6) before it stopped.</source>
        <translation>%1 Zeile %2: %3 beginnt bei %4 und beginnt erneut bei %5 (Zeile %6), bevor es gestoppt wurde.</translation>
    </message>
    <message>
        <source>%1 line %2: %3 stops at %4 but had not started.</source>
        <translation>%1 Zeile %2: %3 stoppt bei %4, hatte aber nicht begonnen.</translation>
    </message>
</context>
</TS>
