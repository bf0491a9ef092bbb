<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CheckUniqueCodes</name>
    <message>
        <source>Edited%1 names are not unqique. Fix (yes) or ignore (no)?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CodesFile</name>
    <message>
        <source>Not Tallowick custom info file. Proceed anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edited codes not restored; file format is not right.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is larger than 64 MB, too large for a table of codes or sessions</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CodesPanel</name>
    <message>
        <source>Actor codes from your CSV-TXTtxt files are listed in col 1. A list you can edit is in col 2. Ervix codes are made by adding Behavior and any Modifier codes to these, so you may want to edit them for brevity. Be sure each is unique.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beahvior codes from your CSV-TXTtxt files are listed in col 1. A list you can edit is in col 2. Ervix codes are made by adding these edited ones to any Actor codes, so you may want to edit them for brevity. Be sure each is unique.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modifiers from your CSV-TXT files are listed in col 1. A list you can edit is in col 2. Ervix codes are made by adding these edited ones to any Actor + Behavior codes, so you may want to edit them for brevity. Be sure each is unique.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Round to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERX codes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1/line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConvertFile</name>
    <message>
        <source>%1 has changed since it was checked. The conversion stopped; nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be read again. The conversion stopped; nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: 1 more pairing problem.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 more pairing problems.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FieldSplitter</name>
    <message>
        <source>More than %1items; excess ignored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No closing &quot; or no semicolon after closing &quot;; line ignored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No closing &quot; or no comma after closing &quot;; line ignored.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileMessages</name>
    <message>
        <source>%1 saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; the file is %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FillWizardTables</name>
    <message>
        <source>File name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source># lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OBS actor codes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edited actor codes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OBS behavior codes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edited behavior codes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OBS modifiers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edited modifiers</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogView</name>
    <message>
        <source>*** Older lines were dropped; the log keeps the last %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;picture...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;All sessions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save picture... draws every session, one under another</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the whole session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom in (+, or Ctrl and the mouse wheel)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom out (-, or Ctrl and the mouse wheel)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bars are states, ticks are points; hatched marks are pairing problems (point at one for its message).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The preview shows the first %1 of the %2 lines; Convert writes them all.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1, column %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RunConversion</name>
    <message>
        <source>Ervix-formatted data:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ervix-formatted declaration:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaveErxFile</name>
    <message>
        <source>Cannot save %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SessionTable</name>
    <message>
        <source>Sessions %1 and %2 are both labelled %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sessions %1 and %2 are all labelled %3.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SessionsPage</name>
    <message>
        <source>Factor#%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit factor names---&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SessionsPanel</name>
    <message>
        <source>In the grid below, edit session labels if you wish. If you have factors, edit factor names (top grid) and factor level labels (bottom grid).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make file name the session label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add file name to the session label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source># factors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignore Comments</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAboutTallowick</name>
    <message>
        <source>About Tallowick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tallowick:  Convert The Observer
 CSV (comma-separated values) files into Ervix-formatted ERX files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version 4.1, February 20, 2019</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your feedback, comments, and suggestions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>are hightly appreciated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please report problems through the project&apos;s issue tracker.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TObsToErx</name>
    <message>
        <source>Tallowick 4.0: Convert OBS-CSV to ERX files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If options are as you wish, select files to convert.  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the File menu (or tool bar icon) to select one or more The Observer text files (.txt).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O&amp;ptions...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Clear Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change &amp;Font...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Log...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open data files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OBS-CSV Text Files (*.txt,*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select more files to convert or exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> + %1 more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>*** %1 is not a text export; left out.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TOptionsTallowick</name>
    <message>
        <source>Tallowick Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace illegal characters with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For names (Codes, etc.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>delete blanks initially</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>replace_blanks_with _underscores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When adding to Session names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no separator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>separate_with_underscores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When forming  ERX codes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comma-separated exports are separated by:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>comma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>semicolon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSelectObsWords</name>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OBS data-file headings, and header-line and event-type text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tallowick needs to connect ERX roles with the appropriate columns in </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Observer text files you want to convert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For each ERX role you use--the ERX roles of Time, Behavior, and Event </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type are required; the other ERX roles are optional--Tallowick expects </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to find a column heading in your OBS files that contains exactly the text </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shown in the box next to each ERX role.  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For each file, Tallowick need to find a line containing column headers, if </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not the first line in the file, one shortly thereafter.  Tallowick defines the </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>header as the first line that contains the words Time, Behavior, and Type.  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For each event, Tallowick needs to know whether the Event Type column </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>contains Start, Stop, or Point.  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In all cases, if you want other text used, you can edit the defaults shown. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matches need only contain the text, thus ‘Start’ matches ‘State Start’.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERX role</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> text for OBS heading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> text for header line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> text for event type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK, proceed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Words for Time, Behavior, and Type all need to be specified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fix or select upper-right hand X to abort</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TStepByStep</name>
    <message>
        <source>&amp;Open...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Op&amp;en sessions...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save sess&amp;ions...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tab-Delimited Codes (*.tdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open brief codes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The output %1 is also an input; choose another file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a regular file; choose another file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save brief codes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session table (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is larger than 64 MB, too large for a table of codes or sessions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open session table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save session table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert anyway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save ERX file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERX file (*.erx)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit without converting?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextLoader</name>
    <message>
        <source>U-%1%2 ignored in UTF-16. Try convert to UTF-8. Continue or Abort?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UTF-32 and RTF not supported</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimelineView</name>
    <message>
        <source>%1 from %2 to %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ValidateFiles</name>
    <message>
        <source>%1: %2 characters above U+00FF were dropped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is too large to convert with the memory available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not read: the conversion of UTF-16 characters was stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is corrupted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 does not have a header line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no data line after the header.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has more than %2 modifier columns; only the first %2 are used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no column for %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 invalid times.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1: time &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 invalid event types.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1: event type &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No files selected to convert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The check was stopped.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ValidationProgress</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking %1 (file %2 of %3)
line %4 of %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converting %1 (file %2 of %3)
line %4 of %5</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WizardPanel</name>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Preview...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;onvert</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WriteSession</name>
    <message>
        <source>%1 line %2: %3 starts at %4 and is never stopped; it ends with the session at %5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 line %2: %3 ends at %4, before it starts at %5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 line %2: %3 starts at %4 and starts again at %5 (line %6) before it stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 line %2: %3 stops at %4 but had not started.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
