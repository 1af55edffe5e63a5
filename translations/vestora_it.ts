<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>vestora::ApplyToKits</name>
    <message>
        <source>No data folder is open. Choose one with File &gt; Open GDB, then apply values to its kits.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vestora::ApplyWindow</name>
    <message>
        <source>Check &amp;all shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check &amp;none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;pply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply to Kits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What will change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes the checked fields into the checked kits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fields to apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What will change:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter: part of a path, or uni/*/ga</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter kits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(none)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The loaded kit shows no value here; the field takes </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply to Kits - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listing the kits of %1…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds no kit folder (a folder holding config.txt).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not list %1; its kits are not shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check the fields and the kits; the changes show below.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 kits shown, %3 checked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check the fields to apply.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check the kits to apply them to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading %1 kits…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing %1 kits…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Putting back %1 kits…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vestora::AtomicWrite</name>
    <message>
        <source>Could not save %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved %1, but %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vestora::BatchTexts</name>
    <message>
        <source>(the data folder)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(none)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 kit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 kits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: already holds the values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: left alone: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 → %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 will be written; %2 already %3 the values</source>
        <extracomment>%1 and %2 are counts of kits (&quot;12 kits&quot;); %3 is &quot;holds&quot; or &quot;hold&quot; as %2 wants it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>holds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; %1 cannot be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: put back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: not written: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put back %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Written: %1; already held the values: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; cancelled, the other kits were not touched</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vestora::CheckCommand</name>
    <message>
        <source>No data folder is open. Choose one with File &gt; Open GDB, then check it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This report is of %1, not of the open data folder. Check the data folder again to open its kits.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vestora::CheckWindow</name>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2 with problems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 kit folder checked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 kit folders checked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not check %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No kit folder found under %1: is it a data folder?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2, %3.</source>
        <extracomment>%1 says the kit folders checked, %2 the problems and %3 the notes found.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 problems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show notes too</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter: show the rows holding this text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All kinds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes are lines the editor does not know, such as notes and keys of other programs: a save keeps them, and the game ignores them or reads them on its own</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Findings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes the rows as shown, sorted and filtered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check data folder - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking… %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All kinds (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Showing all %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 finding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 findings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 by the filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Showing %1 of %2; hidden: %3.</source>
        <extracomment>%1 rows shown of %2 findings; %3 lists what is hidden.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be opened: a folder name on its path is not valid UTF-8 (shown here with �). Rename the folder, then check the data folder again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exported %1 to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 rows</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vestora::ColourTextMark</name>
    <message>
        <source>six hexadecimal digits, red green blue, e.g. FF0000</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vestora::DataFolder</name>
    <message>
        <source>%1 was not opened: a data folder&apos;s name ends in GDB or gdb (for example D:\Games\Data\GDB), and this folder&apos;s does not.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Did you mean %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No data folder shown: could not read %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data folder not found: %1. Choose one with File &gt; Open GDB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open GDB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not opened: it is no longer there (a drive unplugged, a folder renamed or removed).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not opened: %2 keeps the data folder in the system&apos;s 8-bit text, which cannot hold every letter of this path, so the next start would not find it. Rename or move the folder so that its path has only letters of the system&apos;s language.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not opened: there is no folder there.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vestora::DesktopOpen</name>
    <message>
        <source>no program on this system opens such an address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>xdg-open ended with code %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>xdg-open could not be started: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vestora::Dialog</name>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lastet Version : </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vestora::Dialog1</name>
    <message>
        <source>Kit config editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Website: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two kits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vestora logo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vestora::ErrorReporter</name>
    <message>
        <source>Vestora by Talvex</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vestora::FieldMark</name>
    <message>
        <source>: note</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vestora::FieldPanel</name>
    <message>
        <source>not used: kept from the original layout</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vestora::FindingKind</name>
    <message>
        <source>no config.txt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kit file name case</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kit file twin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>link out of data folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>name not utf-8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>byte-order mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>missing key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>key given twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>malformed line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>value not in list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bad colour text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown line</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vestora::FindingsModel</name>
    <message>
        <source>Kit folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editor shows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vestora::FirstRunHint</name>
    <message>
        <source>Open your GDB folder…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No data folder is open yet.

The data folder is where the game&apos;s file loader keeps the kits: a folder whose name ends in GDB, such as D:\Games\Data\GDB, holding uni/&lt;team&gt;/&lt;kit&gt; folders, each with its config.txt.

Open it once; the editor shows it at every later start.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vestora::FolderFilter</name>
    <message>
        <source>Find a team or kit (Ctrl+F)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find a team or kit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vestora::FolderTree</name>
    <message>
        <source>Kit folders</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vestora::Form1</name>
    <message>
        <source>Vestora by Talvex</source>
        <extracomment>The window title: the program&apos;s name and its maker&apos;s.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>A menu caption; &amp; marks the letter that Alt opens it with.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open GDB</source>
        <extracomment>GDB is the name of the data folder, which the game&apos;s file loader fixes.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Recent Data Folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check data folder…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy Kit Values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste Kit Values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Apply to Kits…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>U&amp;ndo Apply to Kits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Changed</source>
        <extracomment>The button that saves the kit shown; it has room for about 15 letters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a kit, edit, Save Changed</source>
        <extracomment>The hint at the foot of the window; &quot;Save Changed&quot; is the save button&apos;s caption.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply to Kits…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vestora::KitCheckList</name>
    <message>
        <source>(the data folder)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vestora::KitClipboard</name>
    <message>
        <source>1 line ignored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 lines ignored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the %1 values copied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was pasted: the clipboard&apos;s text is larger than the %1 bytes a kit file may have.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste Kit Values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pasted no setting; %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pasted %1 of %2 settings; %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vestora::KitDocument</name>
    <message>
        <source>(empty)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 → %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; a save keeps the file&apos;s line as it is unless you change the value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; a save leaves it out unless you change the value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data folder %1: select a kit folder in the tree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: could not be read; no kit is loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: could not be read; the fields still show %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved %1 at %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; %1 kept as in the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is gone (renamed, moved or deleted): select a kit folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: changed, not saved yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; its changes are not saved</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vestora::KitField</name>
    <message>
        <source>shirt model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>short model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short Number X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short Number Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short Number Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back Number Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back Number Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back Number Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Front Number X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Front Number Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icon Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shirt Color1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shirt Color2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shirt Color3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Socks Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Team Color1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Team Color2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vestora::KitLoader</name>
    <message>
        <source>%1 was not loaded: it leads to %2, outside the data folder %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not list the kit folder %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no config.txt; values kept from the last kit read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>holds %1, and the editor reads only config.txt; values kept from the last kit read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>config.txt holds no setting; values kept from the last kit read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a team folder, not a kit: choose one of its kits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>beside it is %1, which Windows and the game may read instead; %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vestora::KitPreview</name>
    <message>
        <source>shirt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stripes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>collar and trim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shorts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>socks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>team colour 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>team colour 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kit preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no colour</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vestora::KitSaver</name>
    <message>
        <source>Vestora by Talvex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was changed on disk since it was loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overwrite replaces it with the values shown; Reload shows the file&apos;s values and drops your changes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was saved: no kit folder is selected. Select a kit folder in the folder tree first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was saved: %1 is a team folder, not a kit. Choose one of its kits in the folder tree.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was saved to %1: the kit folder %2 is gone (renamed, moved or deleted). Select a kit folder in the folder tree.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was saved to %1: %2 is no longer the folder that was loaded (it was replaced or moved, or a link now stands on its way). Select the kit again in the folder tree.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was saved: this kit folder holds %1, which Windows and the game take for %2. The editor reads and writes only %2: rename the file to %2 to edit this kit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was saved: could not read the save template %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was saved: could not read %1 to keep its other lines: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has a config.txt with no setting. Fill it with the values shown?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no config.txt. Create it with the values shown?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was saved: the save template %1 holds no setting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was saved to %1: it would be %2 bytes, more than the %3 bytes a kit file may have.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vestora::LoadReport</name>
    <message>
        <source>config.txt says %1; this list goes from 0 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: value kept from the previous kit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>config.txt&apos;s line %1, %2, is not written as &quot;%3 = %4&quot;</source>
        <extracomment>%1 is a line number, %2 that line quoted, %3 = %4 the key and value as they should be written.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not in this kit&apos;s config.txt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>config.txt says %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>config.txt gives no value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: the list shows %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: the box shows %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; the box shows %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 settings read whole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 beyond its list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 beyond their lists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 missing (kept from before)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 not written as key = value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 without a value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 read in part</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; %1 kept from before</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vestora::OwnedWindow</name>
    <message>
        <source>Vestora by Talvex</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vestora::PictureDecoder</name>
    <message>
        <source>not read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a picture that can be read (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too large to show (%1 x %2 pixels)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vestora::PictureStrip</name>
    <message>
        <source>Kit pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kit preview</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vestora::RecentFoldersMenu</name>
    <message>
        <source>%1 is not there</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(none yet)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vestora::UnsavedChanges</name>
    <message>
        <source>Vestora by Talvex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you don&apos;t save, your changes to this kit will be lost.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vestora::UnshownFolders</name>
    <message>
        <source>holds a folder whose name is not valid UTF-8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>holds %1 folders whose names are not valid UTF-8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2, which the tree cannot show or open: %3. Rename them to edit their kits.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vestora::UpdateCheck</name>
    <message>
        <source>Could not reach %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vestora::UrlOpener</name>
    <message>
        <source>Could not write to %1: no mail program opened the address (%2). Write to %1 from the mail program or web mail you use.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no program on this system opens such an address</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vestora::WholeFile</name>
    <message>
        <source>it is %1 bytes long, more than the %2 bytes a file of its kind holds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a named pipe (FIFO), not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it grew past the %1 bytes a file of its kind holds</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
