<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>BatchConsole</name>
    <message>
        <source>%1 (file %2 of %3)</source>
        <translation>%1 (fichier %2 sur %3)</translation>
    </message>
</context>
<context>
    <name>CheckUniqueCodes</name>
    <message>
        <source>Edited%1 names are not unqique. Fix (yes) or ignore (no)?</source>
        <translation>Noms modifiés non uniques :%1. Corriger (oui) ou ignorer (non) ?</translation>
    </message>
    <message>
        <source> Actor</source>
        <translation> Acteurs</translation>
    </message>
    <message>
        <source> Behavior</source>
        <translation> Comportements</translation>
    </message>
    <message>
        <source> Modifier</source>
        <translation> Modificateurs</translation>
    </message>
</context>
<context>
    <name>CodeCollisions</name>
    <message>
        <source>(empty)</source>
        <translation>(vide)</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>et %n autre</numerusform>
            <numerusform>et %n autres</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CodesFile</name>
    <message>
        <source>Not Tallowick custom info file. Proceed anyway?</source>
        <translation>Ce n&apos;est pas un fichier de codes Tallowick. Continuer quand même ?</translation>
    </message>
    <message>
        <source>Edited codes not restored; file format is not right.</source>
        <translation>Codes modifiés non restaurés ; le format du fichier n&apos;est pas correct.</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1 is larger than 64 MB, too large for a table of codes or sessions</source>
        <translation>%1 dépasse 64 Mo, trop pour une table de codes ou de séances</translation>
    </message>
</context>
<context>
    <name>CodesPanel</name>
    <message>
        <source>Actor codes from your CSV-TXTtxt files are listed in col 1. A list you can edit is in col 2. Ervix codes are made by adding Behavior and any Modifier codes to these, so you may want to edit them for brevity. Be sure each is unique.</source>
        <translation>Les codes d&apos;acteurs de vos fichiers CSV-TXT figurent en colonne 1 ; la colonne 2 en donne une liste modifiable. Les codes Ervix sont formés en leur ajoutant les codes de comportement et de modificateur éventuels : vous pouvez donc les raccourcir. Veillez à ce que chacun soit unique.</translation>
    </message>
    <message>
        <source>Beahvior codes from your CSV-TXTtxt files are listed in col 1. A list you can edit is in col 2. Ervix codes are made by adding these edited ones to any Actor codes, so you may want to edit them for brevity. Be sure each is unique.</source>
        <translation>Les codes de comportement de vos fichiers CSV-TXT figurent en colonne 1 ; la colonne 2 en donne une liste modifiable. Les codes Ervix sont formés en ajoutant ces codes modifiés aux codes d&apos;acteurs éventuels : vous pouvez donc les raccourcir. Veillez à ce que chacun soit unique.</translation>
    </message>
    <message>
        <source>Modifiers from your CSV-TXT files are listed in col 1. A list you can edit is in col 2. Ervix codes are made by adding these edited ones to any Actor + Behavior codes, so you may want to edit them for brevity. Be sure each is unique.</source>
        <translation>Les modificateurs de vos fichiers CSV-TXT figurent en colonne 1 ; la colonne 2 en donne une liste modifiable. Les codes Ervix sont formés en ajoutant ces codes modifiés aux codes d&apos;acteur + comportement : vous pouvez donc les raccourcir. Veillez à ce que chacun soit unique.</translation>
    </message>
    <message>
        <source>Round to</source>
        <translation>Arrondir à</translation>
    </message>
    <message>
        <source>ERX codes</source>
        <translation>Codes ERX</translation>
    </message>
    <message>
        <source>1/line</source>
        <translation>1 par ligne</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>tenths</source>
        <translation>dixièmes</translation>
    </message>
    <message>
        <source>hundredths</source>
        <translation>centièmes</translation>
    </message>
    <message>
        <source>milliseconds</source>
        <translation>millisecondes</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>option %1 needs a file name</source>
        <translation>l&apos;option %1 demande un nom de fichier</translation>
    </message>
    <message>
        <source>%1 must be &quot;&quot; or &quot;_&quot;</source>
        <translation>%1 doit valoir &quot;&quot; ou &quot;_&quot;</translation>
    </message>
    <message>
        <source>--timeline must name a .png or .svg file</source>
        <translation>--timeline doit nommer un fichier .png ou .svg</translation>
    </message>
    <message>
        <source>--csv-separator must be , or ;</source>
        <translation>--csv-separator doit valoir , ou ;</translation>
    </message>
    <message>
        <source>--word needs NAME=TEXT</source>
        <translation>--word demande NAME=TEXT</translation>
    </message>
    <message>
        <source>unknown word name &apos;%1&apos; for --word</source>
        <translation>nom de mot inconnu &apos;%1&apos; pour --word</translation>
    </message>
    <message>
        <source>--precision must be seconds, tenths, hundredths or milliseconds</source>
        <translation>--precision doit valoir seconds, tenths, hundredths ou milliseconds</translation>
    </message>
    <message>
        <source>--line-length must be 0, 80, 100, 120, 180 or 240</source>
        <translation>--line-length doit valoir 0, 80, 100, 120, 180 ou 240</translation>
    </message>
    <message>
        <source>--bad-char must be one of ~ _ # ? |</source>
        <translation>--bad-char doit être l&apos;un de ~ _ # ? |</translation>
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
        <translation>Utilisation : tallowick-convert [OPTIONS] FICHIER_EXPORT...
Convertit des exports de The Observer en un fichier de séquences d&apos;événements Ervix (.erx),
comme l&apos;assistant de Tallowick. Les lignes du journal vont sur la sortie d&apos;erreur.

  -o, --output FILE        le fichier .erx à écrire (par défaut avec un seul export :
                           son chemin, avec l&apos;extension remplacée par .erx)
      --codes FILE         restaurer les codes modifiés depuis un fichier .tdf
      --sessions FILE      noms de séances et facteurs depuis une table à tabulations
      --write-sessions FILE  écrire la table des séances à modifier, puis s&apos;arrêter
      --write-codes FILE   écrire le .tdf des codes trouvés, puis s&apos;arrêter
      --timeline FILE      dessiner aussi les séances converties, en .png ou .svg
      --check              n&apos;effectuer que la vérification
      --csv-separator ,|;  ce qui sépare les champs des exports séparés par des virgules
      --precision seconds|tenths|hundredths|milliseconds
      --line-length 0|80|100|120|180|240   (0 : un élément par ligne)
      --ignore-comments    laisser les commentaires hors de la sortie
      --show               afficher le texte converti sur la sortie d&apos;erreur
      --word NAME=TEXT     remplacer un mot de la boîte des mots ; NAME est l&apos;un de
                           time, session, actor, behavior, modifier, type, comment,
                           header-time, header-behavior, header-type, start, stop, point
      --bad-char C         remplaçant des caractères interdits : l&apos;un de ~ _ # ? |
      --blank-sep S        &quot;&quot; (supprimer les espaces) ou &quot;_&quot;
      --session-sep S      &quot;&quot; ou &quot;_&quot;, entre un nom de fichier et un nom de séance
      --code-sep S         &quot;&quot; ou &quot;_&quot;, entre les parties d&apos;un code de sortie
      --allow-duplicates   convertir même si des codes modifiés d&apos;un même type se confondent
      --translate          messages dans la langue du bureau (LANGUAGE, LANG)
  -h, --help               afficher cette aide
      --version            afficher la version

Les valeurs par défaut viennent des réglages du programme Tallowick ; elles ne sont jamais enregistrées.
Code de sortie : 0 écrit, 1 la vérification ou la conversion n&apos;a pas pu continuer, 2 erreur d&apos;utilisation.
</translation>
    </message>
    <message>
        <source>--timeline and the output name the same file</source>
        <translation>--timeline et la sortie désignent le même fichier</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a regular file; it is never replaced</source>
        <translation>&apos;%1&apos; n&apos;est pas un fichier ordinaire ; il n&apos;est jamais remplacé</translation>
    </message>
    <message>
        <source>the output %1 is also an input; nothing was written.</source>
        <translation>la sortie %1 est aussi une entrée ; rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue &apos;%1&apos;</translation>
    </message>
    <message>
        <source>no export file given</source>
        <translation>aucun fichier d&apos;export indiqué</translation>
    </message>
    <message>
        <source>an export file name is empty (&apos;&apos;)</source>
        <translation>un nom de fichier d&apos;export est vide (&apos;&apos;)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a regular file; export files are read twice</source>
        <translation>&apos;%1&apos; n&apos;est pas un fichier ordinaire ; les fichiers d&apos;export sont lus deux fois</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a regular file</source>
        <translation>&apos;%1&apos; n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is larger than 64 MB, too large for a table of codes or sessions</source>
        <translation>&apos;%1&apos; dépasse 64 Mo, trop pour une table de codes ou de séances</translation>
    </message>
    <message>
        <source>--output is required with several export files</source>
        <translation>--output est obligatoire avec plusieurs fichiers d&apos;export</translation>
    </message>
    <message>
        <source>--timeline cannot be used with --check</source>
        <translation>--timeline ne peut pas être utilisé avec --check</translation>
    </message>
    <message>
        <source>--timeline cannot be used with --write-sessions</source>
        <translation>--timeline ne peut pas être utilisé avec --write-sessions</translation>
    </message>
    <message>
        <source>--timeline cannot be used with --write-codes</source>
        <translation>--timeline ne peut pas être utilisé avec --write-codes</translation>
    </message>
    <message>
        <source>the words for time, behavior and type must not be empty</source>
        <translation>les mots du temps, du comportement et du type ne doivent pas être vides</translation>
    </message>
</context>
<context>
    <name>ConvertFile</name>
    <message>
        <source>%1 has changed since it was checked. The conversion stopped; nothing was written.</source>
        <translation>%1 a changé depuis sa vérification. La conversion s&apos;est arrêtée ; rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>%1 could not be read again. The conversion stopped; nothing was written.</source>
        <translation>%1 n&apos;a pas pu être relu. La conversion s&apos;est arrêtée ; rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>%1: 1 more pairing problem.</source>
        <translation>%1 : 1 autre problème d&apos;appariement.</translation>
    </message>
    <message>
        <source>%1: %2 more pairing problems.</source>
        <translation>%1 : %2 autres problèmes d&apos;appariement.</translation>
    </message>
</context>
<context>
    <name>ConvertTool</name>
    <message>
        <source>tallowick-convert: %1
Try &apos;tallowick-convert --help&apos; for more information.
</source>
        <translation>tallowick-convert : %1
Essayez &apos;tallowick-convert --help&apos; pour plus d&apos;informations.
</translation>
    </message>
    <message>
        <source>Cannot write to standard output: %1</source>
        <translation>Impossible d&apos;écrire sur la sortie standard : %1</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 est absent</translation>
    </message>
    <message>
        <source>tallowick-convert: cannot draw the timeline: %1
</source>
        <translation>tallowick-convert : impossible de dessiner la chronologie : %1
</translation>
    </message>
    <message>
        <source>Cannot write the temporary file %1: %2</source>
        <translation>Impossible d&apos;écrire le fichier temporaire %1 : %2</translation>
    </message>
</context>
<context>
    <name>FieldSplitter</name>
    <message>
        <source>More than %1items; excess ignored.</source>
        <translation>Plus de %1 champs ; les suivants sont ignorés.</translation>
    </message>
    <message>
        <source>No closing &quot; or no semicolon after closing &quot;; line ignored.</source>
        <translation>Pas de &quot; fermant ou pas de point-virgule après le &quot; fermant ; ligne ignorée.</translation>
    </message>
    <message>
        <source>No closing &quot; or no comma after closing &quot;; line ignored.</source>
        <translation>Pas de &quot; fermant ou pas de virgule après le &quot; fermant ; ligne ignorée.</translation>
    </message>
</context>
<context>
    <name>FileMessages</name>
    <message>
        <source>%1 saved</source>
        <translation>%1 enregistré</translation>
    </message>
    <message>
        <source>%1 opened</source>
        <translation>%1 ouvert</translation>
    </message>
    <message>
        <source>%1; the file is %2</source>
        <translation>%1 ; le fichier est %2</translation>
    </message>
</context>
<context>
    <name>FillWizardTables</name>
    <message>
        <source>File name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Session name</source>
        <translation>Nom de la séance</translation>
    </message>
    <message>
        <source># lines</source>
        <translation>Nb de lignes</translation>
    </message>
    <message>
        <source>OBS actor codes</source>
        <translation>Codes d&apos;acteurs OBS</translation>
    </message>
    <message>
        <source>Edited actor codes</source>
        <translation>Codes d&apos;acteurs modifiés</translation>
    </message>
    <message>
        <source>OBS behavior codes</source>
        <translation>Codes de comportement OBS</translation>
    </message>
    <message>
        <source>Edited behavior codes</source>
        <translation>Codes de comportement modifiés</translation>
    </message>
    <message>
        <source>OBS modifiers</source>
        <translation>Modificateurs OBS</translation>
    </message>
    <message>
        <source>Edited modifiers</source>
        <translation>Modificateurs modifiés</translation>
    </message>
</context>
<context>
    <name>GuideWindow</name>
    <message>
        <source>Tallowick User Guide</source>
        <translation>Guide de l&apos;utilisateur de Tallowick</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>&amp;Home</source>
        <translation>&amp;Accueil</translation>
    </message>
</context>
<context>
    <name>LogView</name>
    <message>
        <source>*** Older lines were dropped; the log keeps the last %1.</source>
        <translation>*** Les lignes plus anciennes ont été supprimées ; le journal garde les %1 dernières.</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Chronologie</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Save &amp;picture...</source>
        <translation>&amp;Enregistrer l&apos;image...</translation>
    </message>
    <message>
        <source>&amp;All sessions</source>
        <translation>&amp;Toutes les séances</translation>
    </message>
    <message>
        <source>Save picture... draws every session, one under another</source>
        <translation>Enregistrer l&apos;image... dessine toutes les séances, l&apos;une sous l&apos;autre</translation>
    </message>
    <message>
        <source>&amp;Fit</source>
        <translation>&amp;Ajuster</translation>
    </message>
    <message>
        <source>Show the whole session</source>
        <translation>Afficher toute la séance</translation>
    </message>
    <message>
        <source>Zoom in (+, or Ctrl and the mouse wheel)</source>
        <translation>Zoom avant (+, ou Ctrl et la molette)</translation>
    </message>
    <message>
        <source>Zoom out (-, or Ctrl and the mouse wheel)</source>
        <translation>Zoom arrière (-, ou Ctrl et la molette)</translation>
    </message>
    <message>
        <source>Bars are states, ticks are points; hatched marks are pairing problems (point at one for its message).</source>
        <translation>Les barres sont des états, les traits des événements ponctuels ; les marques hachurées sont des problèmes d&apos;appariement (pointez-en une pour voir son message).</translation>
    </message>
    <message>
        <source>The preview shows the first %1 of the %2 lines; Convert writes them all.</source>
        <translation>L&apos;aperçu montre les %1 premières des %2 lignes ; Convertir les écrit toutes.</translation>
    </message>
    <message>
        <source>Line %1, column %2</source>
        <translation>Ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Enregistrer l&apos;image</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Dessin SVG (*.svg)</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Pro&amp;blems (%1)</source>
        <translation>&amp;Problèmes (%1)</translation>
    </message>
</context>
<context>
    <name>RunConversion</name>
    <message>
        <source>Ervix-formatted data:</source>
        <translation>Données au format Ervix :</translation>
    </message>
    <message>
        <source>Ervix-formatted declaration:</source>
        <translation>Déclaration au format Ervix :</translation>
    </message>
</context>
<context>
    <name>SaveErxFile</name>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>Impossible d&apos;enregistrer %1 : %2</translation>
    </message>
</context>
<context>
    <name>SaveProgress</name>
    <message>
        <source>Saving</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Saving %1
%2 of %3 MB</source>
        <extracomment>The file being saved, then how much of it is written.</extracomment>
        <translation>Enregistrement de %1
%2 sur %3 Mo</translation>
    </message>
</context>
<context>
    <name>SessionTable</name>
    <message>
        <source>Sessions %1 and %2 are both labelled %3.</source>
        <translation>Les séances %1 et %2 s&apos;appellent toutes deux %3.</translation>
    </message>
    <message>
        <source>Sessions %1 and %2 are all labelled %3.</source>
        <translation>Les séances %1 et %2 s&apos;appellent toutes %3.</translation>
    </message>
    <message>
        <source>the session table is empty</source>
        <translation>la table des séances est vide</translation>
    </message>
    <message>
        <source>the session table does not begin with the headings File name, Session name, # lines</source>
        <translation>la table des séances ne commence pas par les en-têtes File name, Session name, # lines</translation>
    </message>
    <message>
        <source>the session table has %1 factor columns; at most %2 are allowed</source>
        <translation>la table des séances a %1 colonnes de facteurs ; %2 au plus sont permises</translation>
    </message>
    <message>
        <source>the session table has %1 session rows, but %2 sessions were found</source>
        <translation>la table des séances a %1 lignes de séances, mais %2 séances ont été trouvées</translation>
    </message>
    <message>
        <source>row %1 of the session table names the file &apos;%2&apos;, but session %1 was found in &apos;%3&apos;</source>
        <translation>la ligne %1 de la table des séances nomme le fichier &apos;%2&apos;, mais la séance %1 a été trouvée dans &apos;%3&apos;</translation>
    </message>
    <message>
        <source>Sessions %1 and %2 more are all labelled %3.</source>
        <translation>Les séances %1 et %2 autres s&apos;appellent toutes %3.</translation>
    </message>
    <message>
        <source>1 more label is given to several sessions.</source>
        <translation>1 autre nom est donné à plusieurs séances.</translation>
    </message>
    <message>
        <source>%1 more labels are each given to several sessions.</source>
        <translation>%1 autres noms sont chacun donnés à plusieurs séances.</translation>
    </message>
</context>
<context>
    <name>SessionsPage</name>
    <message>
        <source>Edit factor names---&gt;</source>
        <translation>Modifiez les noms des facteurs---&gt;</translation>
    </message>
</context>
<context>
    <name>SessionsPanel</name>
    <message>
        <source>In the grid below, edit session labels if you wish. If you have factors, edit factor names (top grid) and factor level labels (bottom grid).</source>
        <translation>Dans la grille ci-dessous, modifiez si vous le souhaitez les noms des séances. Si vous avez des facteurs, modifiez leurs noms (grille du haut) et les noms de leurs niveaux (grille du bas).</translation>
    </message>
    <message>
        <source>Make file name the session label</source>
        <translation>Prendre le nom du fichier comme nom de séance</translation>
    </message>
    <message>
        <source>Add file name to the session label</source>
        <translation>Ajouter le nom du fichier au nom de séance</translation>
    </message>
    <message>
        <source># factors</source>
        <translation>Nb de facteurs</translation>
    </message>
    <message>
        <source>Ignore Comments</source>
        <translation>Ignorer les commentaires</translation>
    </message>
</context>
<context>
    <name>TAboutTallowick</name>
    <message>
        <source>About Tallowick</source>
        <translation>À propos de Tallowick</translation>
    </message>
    <message>
        <source>Tallowick:  Convert The Observer
 CSV (comma-separated values) files into Ervix-formatted ERX files.</source>
        <translation>Tallowick :  convertit les fichiers CSV de The Observer
 (valeurs séparées par des virgules) en fichiers ERX au format Ervix.</translation>
    </message>
    <message>
        <source>Version 4.1, February 20, 2019</source>
        <translation>Version 4.1, 20 février 2019</translation>
    </message>
    <message>
        <source>Your feedback, comments, and suggestions</source>
        <translation>Vos retours, commentaires et suggestions</translation>
    </message>
    <message>
        <source>are hightly appreciated.</source>
        <translation>sont les bienvenus.</translation>
    </message>
    <message>
        <source>Please report problems through the project&apos;s issue tracker.</source>
        <translation>Merci de signaler les problèmes sur le gestionnaire de tickets du projet.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Copyright (C) 2027 the Tallowick developers.</source>
        <translation>Copyright (C) 2027 les développeurs de Tallowick.</translation>
    </message>
    <message>
        <source>Tallowick is free software: you may share and change it under the terms of the GNU General Public License, version 3 or (at your choice) any later version. It comes with no warranty, to the extent permitted by law.</source>
        <translation>Tallowick est un logiciel libre : vous pouvez le redistribuer et le modifier selon les termes de la licence publique générale GNU, version 3 ou (à votre choix) toute version ultérieure. Il est fourni sans aucune garantie, dans la mesure permise par la loi.</translation>
    </message>
    <message>
        <source>See &lt;https://www.gnu.org/licenses/gpl-3.0.html&gt; for the licence&apos;s text.</source>
        <translation>Le texte de la licence se trouve à l&apos;adresse &lt;https://www.gnu.org/licenses/gpl-3.0.html&gt;.</translation>
    </message>
</context>
<context>
    <name>TObsToErx</name>
    <message>
        <source>Tallowick 4.0: Convert OBS-CSV to ERX files</source>
        <translation>Tallowick 4.0 : convertir des fichiers OBS-CSV en ERX</translation>
    </message>
    <message>
        <source>If options are as you wish, select files to convert.  </source>
        <translation>Si les options vous conviennent, choisissez les fichiers à convertir.  </translation>
    </message>
    <message>
        <source>Use the File menu (or tool bar icon) to select one or more The Observer text files (.txt).</source>
        <translation>Utilisez le menu Fichier (ou l&apos;icône de la barre d&apos;outils) pour choisir un ou plusieurs fichiers texte de The Observer (.txt).</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>O&amp;ptions...</source>
        <translation>O&amp;ptions...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Clear Window</source>
        <translation>&amp;Effacer la fenêtre</translation>
    </message>
    <message>
        <source>Change &amp;Font...</source>
        <translation>Changer la &amp;police...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>Fichiers récents</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Fe&amp;nêtre</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Save Log...</source>
        <translation>Enregistrer le journal...</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Open data files</source>
        <translation>Ouvrir des fichiers de données</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>Select more files to convert or exit.</source>
        <translation>Choisissez d&apos;autres fichiers à convertir, ou quittez.</translation>
    </message>
    <message>
        <source>Save Log</source>
        <translation>Enregistrer le journal</translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <source> + %1 more</source>
        <translation> + %1 autres</translation>
    </message>
    <message>
        <source>*** %1 is not a text export; left out.</source>
        <translation>*** %1 n&apos;est pas un export texte ; ignoré.</translation>
    </message>
    <message>
        <source>Clear the log? Its 1 line cannot be brought back.</source>
        <translation>Effacer le journal ? Sa seule ligne ne pourra pas être récupérée.</translation>
    </message>
    <message>
        <source>Clear the log? Its %1 lines cannot be brought back.</source>
        <translation>Effacer le journal ? Ses %1 lignes ne pourront pas être récupérées.</translation>
    </message>
    <message>
        <source>%1 has problems (see above); nothing was converted.</source>
        <translation>%1 présente des problèmes (voir plus haut) ; rien n&apos;a été converti.</translation>
    </message>
    <message>
        <source>1 of %1 files has problems (see above); nothing was converted.</source>
        <translation>1 fichier sur %1 présente des problèmes (voir plus haut) ; rien n&apos;a été converti.</translation>
    </message>
    <message>
        <source>%1 of %2 files have problems (see above); nothing was converted.</source>
        <translation>%1 fichiers sur %2 présentent des problèmes (voir plus haut) ; rien n&apos;a été converti.</translation>
    </message>
    <message>
        <source>Tallowick log %1.txt</source>
        <translation>Journal Tallowick %1.txt</translation>
    </message>
    <message>
        <source>&amp;User Guide</source>
        <translation>&amp;Guide de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>The user guide was not found. Tallowick looked for it in:
%1</source>
        <translation>Le guide de l&apos;utilisateur est introuvable. Tallowick l&apos;a cherché dans :
%1</translation>
    </message>
    <message>
        <source>OBS-CSV Text Files and Excel workbooks (*.txt,*.csv,*.xlsx)</source>
        <translation>Fichiers texte OBS-CSV et classeurs Excel (*.txt,*.csv,*.xlsx)</translation>
    </message>
    <message>
        <source>Excel workbooks (*.xlsx)</source>
        <translation>Classeurs Excel (*.xlsx)</translation>
    </message>
</context>
<context>
    <name>TOptionsTallowick</name>
    <message>
        <source>Tallowick Options</source>
        <translation>Options de Tallowick</translation>
    </message>
    <message>
        <source>Replace illegal characters with</source>
        <translation>Remplacer les caractères interdits par</translation>
    </message>
    <message>
        <source>For names (Codes, etc.)</source>
        <translation>Pour les noms (codes, etc.)</translation>
    </message>
    <message>
        <source>delete blanks initially</source>
        <translation>supprimer d&apos;abord les espaces</translation>
    </message>
    <message>
        <source>replace_blanks_with _underscores</source>
        <translation>remplacer_les_espaces_par _des_soulignés</translation>
    </message>
    <message>
        <source>When adding to Session names</source>
        <translation>En complétant les noms de séances</translation>
    </message>
    <message>
        <source>no separator</source>
        <translation>sans séparateur</translation>
    </message>
    <message>
        <source>separate_with_underscores</source>
        <translation>séparer_par_des_soulignés</translation>
    </message>
    <message>
        <source>When forming  ERX codes</source>
        <translation>En formant les codes ERX</translation>
    </message>
    <message>
        <source>Comma-separated exports are separated by:</source>
        <translation>Les exports séparés par des virgules sont séparés par :</translation>
    </message>
    <message>
        <source>comma</source>
        <translation>virgule</translation>
    </message>
    <message>
        <source>semicolon</source>
        <translation>point-virgule</translation>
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
        <translation>En-têtes des fichiers de données OBS, texte de la ligne d&apos;en-tête et des types d&apos;événements</translation>
    </message>
    <message>
        <source>Tallowick needs to connect ERX roles with the appropriate columns in </source>
        <translation>Tallowick doit relier les rôles ERX aux colonnes correspondantes des </translation>
    </message>
    <message>
        <source>The Observer text files you want to convert.</source>
        <translation>fichiers texte de The Observer que vous voulez convertir.</translation>
    </message>
    <message>
        <source>For each ERX role you use--the ERX roles of Time, Behavior, and Event </source>
        <translation>Pour chaque rôle ERX utilisé (Temps, Comportement et Type d&apos;événement </translation>
    </message>
    <message>
        <source>Type are required; the other ERX roles are optional--Tallowick expects </source>
        <translation>sont obligatoires, les autres rôles ERX facultatifs), Tallowick attend </translation>
    </message>
    <message>
        <source>to find a column heading in your OBS files that contains exactly the text </source>
        <translation>dans vos fichiers OBS un en-tête de colonne contenant exactement le texte </translation>
    </message>
    <message>
        <source>shown in the box next to each ERX role.  </source>
        <translation>affiché dans la case à côté de ce rôle ERX.  </translation>
    </message>
    <message>
        <source>For each file, Tallowick need to find a line containing column headers, if </source>
        <translation>Dans chaque fichier, Tallowick doit trouver une ligne d&apos;en-têtes de </translation>
    </message>
    <message>
        <source>not the first line in the file, one shortly thereafter.  Tallowick defines the </source>
        <translation>colonnes ; si ce n&apos;est pas la première ligne du fichier, une ligne peu </translation>
    </message>
    <message>
        <source>header as the first line that contains the words Time, Behavior, and Type.  </source>
        <translation>après.  L&apos;en-tête est la première ligne qui contient Time, Behavior et Type.  </translation>
    </message>
    <message>
        <source>For each event, Tallowick needs to know whether the Event Type column </source>
        <translation>Pour chaque événement, Tallowick doit savoir si la colonne </translation>
    </message>
    <message>
        <source>contains Start, Stop, or Point.  </source>
        <translation>Type d&apos;événement contient Start, Stop ou Point.  </translation>
    </message>
    <message>
        <source>In all cases, if you want other text used, you can edit the defaults shown. </source>
        <translation>Dans tous les cas, vous pouvez modifier les valeurs proposées. </translation>
    </message>
    <message>
        <source>Matches need only contain the text, thus ‘Start’ matches ‘State Start’.</source>
        <translation>Il suffit de contenir le texte : « Start » correspond à « State Start ».</translation>
    </message>
    <message>
        <source>ERX role</source>
        <translation>Rôle ERX</translation>
    </message>
    <message>
        <source> text for OBS heading</source>
        <translation> texte de l&apos;en-tête OBS</translation>
    </message>
    <message>
        <source> text for header line</source>
        <translation> texte de la ligne d&apos;en-tête</translation>
    </message>
    <message>
        <source> text for event type</source>
        <translation> texte du type d&apos;événement</translation>
    </message>
    <message>
        <source>Words for Time, Behavior, and Type all need to be specified</source>
        <translation>Les mots du temps, du comportement et du type doivent tous être indiqués</translation>
    </message>
    <message>
        <source>Fix or select upper-right hand X to abort</source>
        <translation>Corrigez-les, ou cliquez sur le X en haut à droite pour abandonner</translation>
    </message>
    <message>
        <source>&amp;Time</source>
        <translation>&amp;Temps</translation>
    </message>
    <message>
        <source>&amp;Session</source>
        <translation>&amp;Séance</translation>
    </message>
    <message>
        <source>&amp;Actor</source>
        <translation>&amp;Acteur</translation>
    </message>
    <message>
        <source>&amp;Behavior</source>
        <translation>&amp;Comportement</translation>
    </message>
    <message>
        <source>&amp;Modifier</source>
        <translation>&amp;Modificateur</translation>
    </message>
    <message>
        <source>&amp;Event type</source>
        <translation>T&amp;ype d&apos;événement</translation>
    </message>
    <message>
        <source>&amp;Comment</source>
        <translation>Comme&amp;ntaire</translation>
    </message>
    <message>
        <source>T&amp;ime</source>
        <translation>T&amp;emps</translation>
    </message>
    <message>
        <source>Be&amp;havior</source>
        <translation>Compo&amp;rtement</translation>
    </message>
    <message>
        <source>Event t&amp;ype</source>
        <translation>Type &amp;d&apos;événement</translation>
    </message>
    <message>
        <source>Sta&amp;rt</source>
        <translation>Déb&amp;ut</translation>
    </message>
    <message>
        <source>Sto&amp;p</source>
        <translation>F&amp;in</translation>
    </message>
    <message>
        <source>Poi&amp;nt</source>
        <translation>&amp;Ponctuel</translation>
    </message>
    <message>
        <source>&amp;OK, proceed</source>
        <translation>&amp;OK, continuer</translation>
    </message>
</context>
<context>
    <name>TStepByStep</name>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>Op&amp;en sessions...</source>
        <translation>Ou&amp;vrir les séances...</translation>
    </message>
    <message>
        <source>Save sess&amp;ions...</source>
        <translation>Enregistrer &amp;les séances...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Preview...</source>
        <translation>Aperçu...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>Tab-Delimited Codes (*.tdf)</source>
        <translation>Codes séparés par tabulations (*.tdf)</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>Open brief codes</source>
        <translation>Ouvrir les codes abrégés</translation>
    </message>
    <message>
        <source>The output %1 is also an input; choose another file.</source>
        <translation>La sortie %1 est aussi une entrée ; choisissez un autre fichier.</translation>
    </message>
    <message>
        <source>%1 is not a regular file; choose another file.</source>
        <translation>%1 n&apos;est pas un fichier ordinaire ; choisissez un autre fichier.</translation>
    </message>
    <message>
        <source>Save brief codes</source>
        <translation>Enregistrer les codes abrégés</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1 is larger than 64 MB, too large for a table of codes or sessions</source>
        <translation>%1 dépasse 64 Mo, trop pour une table de codes ou de séances</translation>
    </message>
    <message>
        <source>Open session table</source>
        <translation>Ouvrir la table des séances</translation>
    </message>
    <message>
        <source>Save session table</source>
        <translation>Enregistrer la table des séances</translation>
    </message>
    <message>
        <source>Convert anyway</source>
        <translation>Convertir quand même</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Revenir</translation>
    </message>
    <message>
        <source>Save ERX file</source>
        <translation>Enregistrer le fichier ERX</translation>
    </message>
    <message>
        <source>ERX file (*.erx)</source>
        <translation>Fichier ERX (*.erx)</translation>
    </message>
    <message>
        <source>Exit without converting?</source>
        <translation>Quitter sans convertir ?</translation>
    </message>
    <message>
        <source>Add and edit any factors</source>
        <translation>Ajouter et modifier des facteurs</translation>
    </message>
    <message>
        <source>Edit actor names</source>
        <translation>Modifier les noms des acteurs</translation>
    </message>
    <message>
        <source>Edit behavior code names</source>
        <translation>Modifier les noms des codes de comportement</translation>
    </message>
    <message>
        <source>Edit modifier names</source>
        <translation>Modifier les noms des modificateurs</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Edited codes</source>
        <translation>Codes modifiés</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Séances</translation>
    </message>
    <message>
        <source>Session table (*.tsv *.txt)</source>
        <translation>Table des séances (*.tsv *.txt)</translation>
    </message>
</context>
<context>
    <name>TextLoader</name>
    <message>
        <source>U-%1%2 ignored in UTF-16. Try convert to UTF-8. Continue or Abort?</source>
        <translation>U-%1%2 ignoré en UTF-16. Essayez de convertir le fichier en UTF-8. Continuer ou abandonner ?</translation>
    </message>
    <message>
        <source>UTF-32 and RTF not supported</source>
        <translation>UTF-32 et RTF ne sont pas pris en charge</translation>
    </message>
</context>
<context>
    <name>TimelinePicture</name>
    <message>
        <source>A picture this large cannot be saved as PNG, only as SVG</source>
        <translation>Une image aussi grande ne peut pas être enregistrée en PNG, seulement en SVG</translation>
    </message>
    <message>
        <source>Pictures are saved as .png or .svg</source>
        <translation>Les images sont enregistrées en .png ou .svg</translation>
    </message>
</context>
<context>
    <name>TimelineView</name>
    <message>
        <source>%1 from %2 to %3</source>
        <translation>%1 de %2 à %3</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 à %2</translation>
    </message>
</context>
<context>
    <name>ValidateFiles</name>
    <message>
        <source>%1: %2 characters above U+00FF were dropped.</source>
        <translation>%1 : %2 caractères au-delà de U+00FF ont été supprimés.</translation>
    </message>
    <message>
        <source>%1 is too large to convert with the memory available.</source>
        <translation>%1 est trop volumineux pour être converti avec la mémoire disponible.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Séance</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Comportement</translation>
    </message>
    <message>
        <source>Event type</source>
        <translation>Type d&apos;événement</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>et %1 autres</translation>
    </message>
    <message>
        <source>%1 was not read: the conversion of UTF-16 characters was stopped.</source>
        <translation>%1 n&apos;a pas été lu : la conversion des caractères UTF-16 a été arrêtée.</translation>
    </message>
    <message>
        <source>%1 is corrupted.</source>
        <translation>%1 est endommagé.</translation>
    </message>
    <message>
        <source>%1 does not have a header line.</source>
        <translation>%1 n&apos;a pas de ligne d&apos;en-tête.</translation>
    </message>
    <message>
        <source>%1 has no data line after the header.</source>
        <translation>%1 n&apos;a aucune ligne de données après l&apos;en-tête.</translation>
    </message>
    <message>
        <source>%1 has more than %2 modifier columns; only the first %2 are used.</source>
        <translation>%1 a plus de %2 colonnes de modificateurs ; seules les %2 premières sont utilisées.</translation>
    </message>
    <message>
        <source>%1 has no column for %2.</source>
        <translation>%1 n&apos;a pas de colonne pour %2.</translation>
    </message>
    <message>
        <source>%1 %2 invalid times.</source>
        <translation>%1 : %2 temps non valides.</translation>
    </message>
    <message>
        <source>line %1: time &quot;%2&quot;</source>
        <translation>ligne %1 : temps &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 %2 invalid event types.</source>
        <translation>%1 : %2 types d&apos;événements non valides.</translation>
    </message>
    <message>
        <source>line %1: event type &quot;%2&quot;</source>
        <translation>ligne %1 : type d&apos;événement &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 is OK</source>
        <translation>%1 est correct</translation>
    </message>
    <message>
        <source>No files selected to convert.</source>
        <translation>Aucun fichier choisi pour la conversion.</translation>
    </message>
    <message>
        <source>The check was stopped.</source>
        <translation>La vérification a été arrêtée.</translation>
    </message>
    <message>
        <source>%1 is a session table, not an export; open it in the wizard with File &gt; Open sessions...</source>
        <translation>%1 est une table des séances, pas un export ; ouvrez-la dans l&apos;assistant avec Fichier &gt; Ouvrir les séances...</translation>
    </message>
    <message>
        <source>%1 is an edited-codes file, not an export; open it in the wizard with File &gt; Open...</source>
        <translation>%1 est un fichier de codes modifiés, pas un export ; ouvrez-le dans l&apos;assistant avec Fichier &gt; Ouvrir...</translation>
    </message>
    <message>
        <source>%1 is a converted .erx file, not an export.</source>
        <translation>%1 est un fichier .erx converti, pas un export.</translation>
    </message>
    <message>
        <source>%1 was not read: it is an Excel 97-2003 or password-protected workbook; save it as .xlsx or as text.</source>
        <translation>%1 n’a pas été lu : c’est un classeur Excel 97-2003 ou protégé par mot de passe ; enregistrez-le au format .xlsx ou en texte.</translation>
    </message>
    <message>
        <source>%1 was not read: it is not a workbook that can be read (%2).</source>
        <translation>%1 n’a pas été lu : ce n’est pas un classeur lisible (%2).</translation>
    </message>
    <message>
        <source>%1: only its first sheet, &quot;%2&quot;, was read; 1 more sheet was left out.</source>
        <translation>%1 : seule sa première feuille, « %2 », a été lue ; 1 autre feuille a été laissée de côté.</translation>
    </message>
    <message>
        <source>%1: only its first sheet, &quot;%2&quot;, was read; %3 more sheets were left out.</source>
        <translation>%1 : seule sa première feuille, « %2 », a été lue ; %3 autres feuilles ont été laissées de côté.</translation>
    </message>
</context>
<context>
    <name>ValidationProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Checking %1 (file %2 of %3)
line %4 of %5</source>
        <translation>Vérification de %1 (fichier %2 sur %3)
ligne %4 sur %5</translation>
    </message>
    <message>
        <source>Converting %1 (file %2 of %3)
line %4 of %5</source>
        <translation>Conversion de %1 (fichier %2 sur %3)
ligne %4 sur %5</translation>
    </message>
</context>
<context>
    <name>WizardPanel</name>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>&amp;Preview...</source>
        <translation>Aperç&amp;u...</translation>
    </message>
    <message>
        <source>C&amp;onvert</source>
        <translation>C&amp;onvertir</translation>
    </message>
</context>
<context>
    <name>Workbook</name>
    <message>
        <source>its part %1 is not well-formed XML</source>
        <translation>sa partie %1 n’est pas du XML bien formé</translation>
    </message>
    <message>
        <source>a row or cell lies beyond the last one a sheet can have</source>
        <translation>une ligne ou une cellule se trouve au-delà de la dernière qu’une feuille peut avoir</translation>
    </message>
    <message>
        <source>a cell refers to a shared string that is not there</source>
        <translation>une cellule renvoie à un texte partagé absent</translation>
    </message>
    <message>
        <source>it holds no workbook part</source>
        <translation>il ne contient aucune partie de classeur</translation>
    </message>
    <message>
        <source>it lists no sheet</source>
        <translation>il ne liste aucune feuille</translation>
    </message>
    <message>
        <source>its first sheet is missing</source>
        <translation>sa première feuille manque</translation>
    </message>
    <message>
        <source>its archive is damaged or cut short</source>
        <translation>son archive est endommagée ou tronquée</translation>
    </message>
    <message>
        <source>its part %1 is damaged</source>
        <translation>sa partie %1 est endommagée</translation>
    </message>
    <message>
        <source>its part %1 is missing</source>
        <translation>sa partie %1 manque</translation>
    </message>
    <message>
        <source>its parts would inflate to more than %1 times its size</source>
        <translation>ses parties dépasseraient %1 fois sa taille une fois décompressées</translation>
    </message>
    <message>
        <source>its parts would not fit in the memory available</source>
        <translation>ses parties ne tiendraient pas dans la mémoire disponible</translation>
    </message>
</context>
<context>
    <name>WriteSession</name>
    <message>
        <source>%1 line %2: %3 starts at %4 and is never stopped; it ends with the session at %5.</source>
        <translation>%1 ligne %2 : %3 commence à %4 et n&apos;est jamais arrêté ; il se termine avec la séance à %5.</translation>
    </message>
    <message>
        <source>%1 line %2: %3 ends at %4, before it starts at %5.</source>
        <translation>%1 ligne %2 : %3 se termine à %4, avant de commencer à %5.</translation>
    </message>
    <message>
        <source>%1 line %2: %3 starts at %4 and starts again at %5 (line %6) before it stopped.</source>
        <translation>%1 ligne %2 : %3 commence à %4 et recommence à %5 (ligne %6) avant d&apos;avoir été arrêté.</translation>
    </message>
    <message>
        <source>%1 line %2: %3 stops at %4 but had not started.</source>
        <translation>%1 ligne %2 : %3 s&apos;arrête à %4 mais n&apos;avait pas commencé.</translation>
    </message>
</context>
</TS>
