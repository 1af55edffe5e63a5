<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>vestora::ApplyToKits</name>
    <message>
        <source>No data folder is open. Choose one with File &gt; Open GDB, then apply values to its kits.</source>
        <translation>Nessuna cartella dati è aperta. Scegline una con File &gt; Apri GDB, poi applica i valori alle sue divise.</translation>
    </message>
</context>
<context>
    <name>vestora::ApplyWindow</name>
    <message>
        <source>Check &amp;all shown</source>
        <translation>Seleziona &amp;tutte le mostrate</translation>
    </message>
    <message>
        <source>Check &amp;none</source>
        <translation>Seleziona &amp;nessuna</translation>
    </message>
    <message>
        <source>A&amp;pply</source>
        <translation>A&amp;pplica</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Apply to Kits</source>
        <translation>Applica alle divise</translation>
    </message>
    <message>
        <source>What will change</source>
        <translation>Cosa cambierà</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Avanzamento</translation>
    </message>
    <message>
        <source>Writes the checked fields into the checked kits</source>
        <translation>Scrive i campi selezionati nelle divise selezionate</translation>
    </message>
    <message>
        <source>Fields to apply</source>
        <translation>Campi da applicare</translation>
    </message>
    <message>
        <source>Kits</source>
        <translation>Divise</translation>
    </message>
    <message>
        <source>What will change:</source>
        <translation>Cosa cambierà:</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Filter: part of a path, or uni/*/ga</source>
        <translation>Filtro: parte di un percorso, o uni/*/ga</translation>
    </message>
    <message>
        <source>Clear filter</source>
        <translation>Cancella il filtro</translation>
    </message>
    <message>
        <source>Filter kits</source>
        <translation>Filtra le divise</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(nessuno)</translation>
    </message>
    <message>
        <source>Apply to Kits - %1</source>
        <translation>Applica alle divise - %1</translation>
    </message>
    <message>
        <source>Listing the kits of %1…</source>
        <translation>Elenco delle divise di %1…</translation>
    </message>
    <message>
        <source>%1 holds no kit folder (a folder holding config.txt).</source>
        <translation>%1 non contiene alcuna cartella di divisa (una cartella con config.txt).</translation>
    </message>
    <message>
        <source>Could not list %1; its kits are not shown.</source>
        <translation>Impossibile elencare %1; le sue divise non sono mostrate.</translation>
    </message>
    <message>
        <source>Check the fields and the kits; the changes show below.</source>
        <translation>Seleziona i campi e le divise; le modifiche compaiono sotto.</translation>
    </message>
    <message>
        <source>%1 of %2 kits shown, %3 checked</source>
        <translation>%1 di %2 divise mostrate, %3 selezionate</translation>
    </message>
    <message>
        <source>Check the fields to apply.</source>
        <translation>Seleziona i campi da applicare.</translation>
    </message>
    <message>
        <source>Check the kits to apply them to.</source>
        <translation>Seleziona le divise a cui applicarli.</translation>
    </message>
    <message>
        <source>Reading %1 kits…</source>
        <translation>Lettura di %1 divise…</translation>
    </message>
    <message>
        <source>Writing %1 kits…</source>
        <translation>Scrittura di %1 divise…</translation>
    </message>
    <message>
        <source>Putting back %1 kits…</source>
        <translation>Ripristino di %1 divise…</translation>
    </message>
    <message>
        <source>The loaded kit shows no value here; the field takes %1</source>
        <translation>La divisa caricata non mostra alcun valore qui; il campo accetta %1</translation>
    </message>
</context>
<context>
    <name>vestora::AtomicWrite</name>
    <message>
        <source>Could not save %1: %2</source>
        <translation>Impossibile salvare %1: %2</translation>
    </message>
    <message>
        <source>Saved %1, but %2</source>
        <translation>Salvato %1, ma %2</translation>
    </message>
</context>
<context>
    <name>vestora::BatchTexts</name>
    <message>
        <source>(the data folder)</source>
        <translation>(la cartella dati)</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(nessuno)</translation>
    </message>
    <message>
        <source>1 kit</source>
        <translation>1 divisa</translation>
    </message>
    <message>
        <source>%1 kits</source>
        <translation>%1 divise</translation>
    </message>
    <message>
        <source>: already holds the values</source>
        <translation>: ha già i valori</translation>
    </message>
    <message>
        <source>: left alone: </source>
        <translation>: lasciata com&apos;era: </translation>
    </message>
    <message>
        <source>%1 %2 → %3</source>
        <translation>%1 %2 → %3</translation>
    </message>
    <message>
        <source>%1 will be written; %2 already %3 the values</source>
        <extracomment>%1 and %2 are counts of kits (&quot;12 kits&quot;); %3 is &quot;holds&quot; or &quot;hold&quot; as %2 wants it.</extracomment>
        <translation>Verranno scritte %1; %2 %3 già i valori</translation>
    </message>
    <message>
        <source>holds</source>
        <translation>ha</translation>
    </message>
    <message>
        <source>hold</source>
        <translation>hanno</translation>
    </message>
    <message>
        <source>; %1 cannot be written</source>
        <translation>; %1 non si possono scrivere</translation>
    </message>
    <message>
        <source>: put back</source>
        <translation>: ripristinata</translation>
    </message>
    <message>
        <source>: not written: </source>
        <translation>: non scritta: </translation>
    </message>
    <message>
        <source>Put back %1</source>
        <translation>Ripristinate: %1</translation>
    </message>
    <message>
        <source>Written: %1; already held the values: %2</source>
        <translation>Scritte: %1; avevano già i valori: %2</translation>
    </message>
    <message>
        <source>; failed: %1</source>
        <translation>; non riuscite: %1</translation>
    </message>
    <message>
        <source>; cancelled, the other kits were not touched</source>
        <translation>; annullato, le altre divise non sono state toccate</translation>
    </message>
</context>
<context>
    <name>vestora::CheckCommand</name>
    <message>
        <source>No data folder is open. Choose one with File &gt; Open GDB, then check it.</source>
        <translation>Nessuna cartella dati è aperta. Scegline una con File &gt; Apri GDB, poi controllala.</translation>
    </message>
    <message>
        <source>This report is of %1, not of the open data folder. Check the data folder again to open its kits.</source>
        <translation>Questo rapporto è di %1, non della cartella dati aperta. Controlla di nuovo la cartella dati per aprirne le divise.</translation>
    </message>
</context>
<context>
    <name>vestora::CheckWindow</name>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>File CSV (*.csv);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>%1, %2 with problems</source>
        <translation>%1, %2 con problemi</translation>
    </message>
    <message>
        <source>%1 kit folder checked</source>
        <translation>%1 cartella di divisa controllata</translation>
    </message>
    <message>
        <source>%1 kit folders checked</source>
        <translation>%1 cartelle di divise controllate</translation>
    </message>
    <message>
        <source>Could not check %1</source>
        <translation>Impossibile controllare %1</translation>
    </message>
    <message>
        <source>No kit folder found under %1: is it a data folder?</source>
        <translation>Nessuna cartella di divisa trovata in %1: è una cartella dati?</translation>
    </message>
    <message>
        <source>%1: %2, %3.</source>
        <extracomment>%1 says the kit folders checked, %2 the problems and %3 the notes found.</extracomment>
        <translation>%1: %2, %3.</translation>
    </message>
    <message>
        <source>%1 problem</source>
        <translation>%1 problema</translation>
    </message>
    <message>
        <source>%1 problems</source>
        <translation>%1 problemi</translation>
    </message>
    <message>
        <source>%1 note</source>
        <translation>%1 nota</translation>
    </message>
    <message>
        <source>%1 notes</source>
        <translation>%1 note</translation>
    </message>
    <message>
        <source>Stopped. %1</source>
        <translation>Interrotto. %1</translation>
    </message>
    <message>
        <source>Show notes too</source>
        <translation>Mostra anche le note</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>Esporta CSV…</translation>
    </message>
    <message>
        <source>Filter: show the rows holding this text</source>
        <translation>Filtro: mostra le righe che contengono questo testo</translation>
    </message>
    <message>
        <source>Clear filter</source>
        <translation>Cancella il filtro</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>All kinds</source>
        <translation>Tutti i tipi</translation>
    </message>
    <message>
        <source>Notes are lines the editor does not know, such as notes and keys of other programs: a save keeps them, and the game ignores them or reads them on its own</source>
        <translation>Le note sono righe che l&apos;editor non conosce, come note e chiavi di altri programmi: il salvataggio le conserva, e il gioco le ignora o le legge a modo suo</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Segnalazioni</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Controllo</translation>
    </message>
    <message>
        <source>Writes the rows as shown, sorted and filtered</source>
        <translation>Scrive le righe come sono mostrate, ordinate e filtrate</translation>
    </message>
    <message>
        <source>Check data folder - %1</source>
        <translation>Controlla la cartella dati - %1</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Controllo in corso…</translation>
    </message>
    <message>
        <source>Checking… %1.</source>
        <translation>Controllo in corso… %1.</translation>
    </message>
    <message>
        <source>All kinds (%1)</source>
        <translation>Tutti i tipi (%1)</translation>
    </message>
    <message>
        <source> Showing all %1.</source>
        <translation> Mostrate tutte: %1.</translation>
    </message>
    <message>
        <source>%1 finding</source>
        <translation>%1 segnalazione</translation>
    </message>
    <message>
        <source>%1 findings</source>
        <translation>%1 segnalazioni</translation>
    </message>
    <message>
        <source>%1 by the filters</source>
        <translation>%1 dai filtri</translation>
    </message>
    <message>
        <source> Showing %1 of %2; hidden: %3.</source>
        <extracomment>%1 rows shown of %2 findings; %3 lists what is hidden.</extracomment>
        <translation> Mostrate %1 di %2; nascoste: %3.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: a folder name on its path is not valid UTF-8 (shown here with �). Rename the folder, then check the data folder again.</source>
        <translation>Impossibile aprire %1: il nome di una cartella nel suo percorso non è UTF-8 valido (qui mostrato con �). Rinomina la cartella, poi controlla di nuovo la cartella dati.</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Esporta CSV</translation>
    </message>
    <message>
        <source>Exported %1 to %2.</source>
        <translation>Esportate %1 in %2.</translation>
    </message>
    <message>
        <source>%1 row</source>
        <translation>%1 riga</translation>
    </message>
    <message>
        <source>%1 rows</source>
        <translation>%1 righe</translation>
    </message>
</context>
<context>
    <name>vestora::ColourTextMark</name>
    <message>
        <source>six hexadecimal digits, red green blue, e.g. FF0000</source>
        <translation>sei cifre esadecimali, rosso verde blu, ad es. FF0000</translation>
    </message>
</context>
<context>
    <name>vestora::DataFolder</name>
    <message>
        <source>%1 was not opened: a data folder&apos;s name ends in GDB or gdb (for example D:\Games\Data\GDB), and this folder&apos;s does not.</source>
        <translation>%1 non è stata aperta: il nome di una cartella dati finisce in GDB o gdb (per esempio D:\Games\Data\GDB), e quello di questa cartella no.</translation>
    </message>
    <message>
        <source> Did you mean %1?</source>
        <translation> Intendevi %1?</translation>
    </message>
    <message>
        <source>No data folder shown: could not read %1: %2</source>
        <translation>Nessuna cartella dati mostrata: impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>Data folder not found: %1. Choose one with File &gt; Open GDB</source>
        <translation>Cartella dati non trovata: %1. Scegline una con File &gt; Apri GDB</translation>
    </message>
    <message>
        <source>Open GDB</source>
        <translation>Apri GDB</translation>
    </message>
    <message>
        <source>%1 was not opened: it is no longer there (a drive unplugged, a folder renamed or removed).</source>
        <translation>%1 non è stata aperta: non c&apos;è più (un&apos;unità scollegata, una cartella rinominata o rimossa).</translation>
    </message>
    <message>
        <source>%1 was not opened: %2 keeps the data folder in the system&apos;s 8-bit text, which cannot hold every letter of this path, so the next start would not find it. Rename or move the folder so that its path has only letters of the system&apos;s language.</source>
        <translation>%1 non è stata aperta: %2 conserva la cartella dati nel testo a 8 bit del sistema, che non può contenere ogni lettera di questo percorso, quindi al prossimo avvio non verrebbe trovata. Rinomina o sposta la cartella in modo che il suo percorso abbia solo lettere della lingua del sistema.</translation>
    </message>
    <message>
        <source>%1 was not opened: there is no folder there.</source>
        <translation>%1 non è stata aperta: lì non c&apos;è alcuna cartella.</translation>
    </message>
</context>
<context>
    <name>vestora::DataFolderCheck</name>
    <message>
        <source>config.txt is a folder, not a file: it is not opened</source>
        <translation>config.txt è una cartella, non un file: non viene aperto</translation>
    </message>
    <message>
        <source>config.txt is a FIFO, not a file: it is not opened</source>
        <translation>config.txt è una FIFO, non un file: non viene aperto</translation>
    </message>
    <message>
        <source>config.txt is a device, not a file: it is not opened</source>
        <translation>config.txt è un dispositivo, non un file: non viene aperto</translation>
    </message>
    <message>
        <source>config.txt is a socket, not a file: it is not opened</source>
        <translation>config.txt è un socket, non un file: non viene aperto</translation>
    </message>
    <message>
        <source>config.txt is no regular file, not a file: it is not opened</source>
        <translation>config.txt non è un file normale: non viene aperto</translation>
    </message>
    <message>
        <source>config.txt is a symbolic link to %1, outside the data folder: it is not read</source>
        <translation>config.txt è un collegamento simbolico a %1, fuori dalla cartella dati: non viene letto</translation>
    </message>
    <message>
        <source>could not read config.txt: %1</source>
        <translation>impossibile leggere config.txt: %1</translation>
    </message>
    <message>
        <source>config.txt is no regular file: it is not read</source>
        <translation>config.txt non è un file normale: non viene letto</translation>
    </message>
    <message>
        <source>config.txt is %1 bytes; kit files over %2 bytes are not read</source>
        <translation>config.txt è di %1 byte; i file di divisa oltre %2 byte non vengono letti</translation>
    </message>
    <message>
        <source>config.txt has a twin named %1 here; the editor reads and saves config.txt, but the game on Windows may read %1 instead</source>
        <extracomment>%1 is the other file&apos;s name, config.txt in other case (&quot;CONFIG.TXT&quot;).</extracomment>
        <translation>config.txt ha qui un gemello di nome %1; l&apos;editor legge e salva config.txt, ma il gioco su Windows può leggere %1 al suo posto</translation>
    </message>
    <message>
        <source>the kit file is named %1; the editor reads only config.txt, so it shows the previous kit&apos;s values here</source>
        <translation>il file della divisa si chiama %1; l&apos;editor legge solo config.txt, quindi qui mostra i valori della divisa precedente</translation>
    </message>
    <message>
        <source>could not list the folder: %1</source>
        <translation>impossibile elencare la cartella: %1</translation>
    </message>
    <message>
        <source>no config.txt: the editor shows the previous kit&apos;s values here</source>
        <translation>nessun config.txt: qui l&apos;editor mostra i valori della divisa precedente</translation>
    </message>
    <message>
        <source>the folder name %1 is not valid UTF-8: the editor can neither show nor open this kit; rename the folder</source>
        <translation>il nome di cartella %1 non è UTF-8 valido: l&apos;editor non può né mostrare né aprire questa divisa; rinomina la cartella</translation>
    </message>
</context>
<context>
    <name>vestora::DesktopOpen</name>
    <message>
        <source>no program on this system opens such an address</source>
        <translation>nessun programma di questo sistema apre un indirizzo simile</translation>
    </message>
    <message>
        <source>xdg-open ended with code %1</source>
        <translation>xdg-open è terminato con il codice %1</translation>
    </message>
    <message>
        <source>xdg-open could not be started: %1</source>
        <translation>impossibile avviare xdg-open: %1</translation>
    </message>
</context>
<context>
    <name>vestora::Dialog</name>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Lastet Version : </source>
        <extracomment>Followed by the update server&apos;s text. The spelling is the original design&apos;s.</extracomment>
        <translation>Ultima versione : </translation>
    </message>
</context>
<context>
    <name>vestora::Dialog1</name>
    <message>
        <source>Kit config editor</source>
        <translation>Editor config. divise</translation>
    </message>
    <message>
        <source>Email: </source>
        <translation>E-mail: </translation>
    </message>
    <message>
        <source>Website: </source>
        <translation>Sito web: </translation>
    </message>
    <message>
        <source>Two kits</source>
        <translation>Due divise</translation>
    </message>
    <message>
        <source>Vestora logo</source>
        <translation>Logo di Vestora</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Versione: %1</translation>
    </message>
</context>
<context>
    <name>vestora::ErrorReporter</name>
    <message>
        <source>Vestora by Talvex</source>
        <translation>Vestora by Talvex</translation>
    </message>
</context>
<context>
    <name>vestora::FieldMark</name>
    <message>
        <source>: note</source>
        <extracomment>Follows a field&apos;s caption in the name a screen reader says for its note mark.</extracomment>
        <translation>: nota</translation>
    </message>
</context>
<context>
    <name>vestora::FieldPanel</name>
    <message>
        <source>not used: kept from the original layout</source>
        <translation>non usato: conservato dalla disposizione originale</translation>
    </message>
</context>
<context>
    <name>vestora::FileFailure</name>
    <message>
        <source>the disk is full (%1)</source>
        <translation>il disco è pieno (%1)</translation>
    </message>
    <message>
        <source>it is a folder, not a regular file</source>
        <translation>è una cartella, non un file normale</translation>
    </message>
    <message>
        <source>it is a FIFO (named pipe), not a regular file</source>
        <translation>è una FIFO (pipe con nome), non un file normale</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>è un socket, non un file normale</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>è un dispositivo, non un file normale</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>user %1</source>
        <translation>utente %1</translation>
    </message>
    <message>
        <source>group %1</source>
        <translation>gruppo %1</translation>
    </message>
    <message>
        <source>%1 (group %2)</source>
        <extracomment>%1 is a user&apos;s name, %2 a group&apos;s.</extracomment>
        <translation>%1 (gruppo %2)</translation>
    </message>
    <message>
        <source>it now belongs to %1 instead of %2, which may no longer be able to write it; the system would not give it back (%3)</source>
        <extracomment>%1 and %2 are owners (&quot;anna (group users)&quot;), %3 the system&apos;s own reason.</extracomment>
        <translation>ora appartiene a %1 invece che a %2, che potrebbe non poterlo più scrivere; il sistema non ha permesso di restituirglielo (%3)</translation>
    </message>
    <message>
        <source>it is a symbolic link to %1, which is not a regular file inside %2</source>
        <translation>è un collegamento simbolico a %1, che non è un file normale dentro %2</translation>
    </message>
    <message>
        <source>the new file is in place but may not survive a power cut: its folder could not be synced to disk (%1)</source>
        <translation>il nuovo file è al suo posto, ma potrebbe non sopravvivere a un&apos;interruzione di corrente: la sua cartella non è stata sincronizzata sul disco (%1)</translation>
    </message>
    <message>
        <source>Unknown error %1</source>
        <translation>Errore sconosciuto %1</translation>
    </message>
    <message>
        <source>system error %1</source>
        <translation>errore di sistema %1</translation>
    </message>
    <message>
        <source>it is a link, which the check does not follow</source>
        <translation>è un collegamento, e il controllo non segue i collegamenti</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>è una cartella, non un file</translation>
    </message>
    <message>
        <source>it is a named pipe (FIFO), not a file</source>
        <translation>è una pipe con nome (FIFO), non un file</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>è un dispositivo, non un file</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>è un socket, non un file</translation>
    </message>
    <message>
        <source>it is %1 bytes long, more than the %2 bytes a file of its kind holds</source>
        <translation>è lungo %1 byte, più dei %2 byte che ha un file del suo tipo</translation>
    </message>
    <message>
        <source>it grew past the %1 bytes a file of its kind holds</source>
        <translation>è cresciuto oltre i %1 byte che ha un file del suo tipo</translation>
    </message>
</context>
<context>
    <name>vestora::FindingKind</name>
    <message>
        <source>no config.txt</source>
        <translation>nessun config.txt</translation>
    </message>
    <message>
        <source>kit file name case</source>
        <translation>maiuscole nel nome del file</translation>
    </message>
    <message>
        <source>kit file twin</source>
        <translation>file della divisa gemello</translation>
    </message>
    <message>
        <source>link out of data folder</source>
        <translation>collegamento fuori dalla cartella dati</translation>
    </message>
    <message>
        <source>name not utf-8</source>
        <translation>nome non UTF-8</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>illeggibile</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>troppo grande</translation>
    </message>
    <message>
        <source>byte-order mark</source>
        <translation>indicatore di ordine dei byte</translation>
    </message>
    <message>
        <source>missing key</source>
        <translation>chiave mancante</translation>
    </message>
    <message>
        <source>key given twice</source>
        <translation>chiave ripetuta</translation>
    </message>
    <message>
        <source>malformed line</source>
        <translation>riga malformata</translation>
    </message>
    <message>
        <source>value not in list</source>
        <translation>valore fuori dall&apos;elenco</translation>
    </message>
    <message>
        <source>bad colour text</source>
        <translation>colore scritto male</translation>
    </message>
    <message>
        <source>unknown line</source>
        <translation>riga sconosciuta</translation>
    </message>
</context>
<context>
    <name>vestora::FindingKindReason</name>
    <message>
        <source>the editor shows the previous kit&apos;s values here, and a save makes a kit file of them</source>
        <translation>l&apos;editor qui mostra i valori della divisa precedente, e il salvataggio ne fa un file della divisa</translation>
    </message>
    <message>
        <source>the editor does not read the kit file by that name, so it shows the previous kit&apos;s values</source>
        <translation>l&apos;editor non legge il file della divisa con quel nome, quindi mostra i valori della divisa precedente</translation>
    </message>
    <message>
        <source>the game on Windows may read the other file, not the config.txt the editor edits</source>
        <translation>il gioco su Windows può leggere l&apos;altro file, non il config.txt che l&apos;editor modifica</translation>
    </message>
    <message>
        <source>the editor does not read a kit file outside the data folder</source>
        <translation>l&apos;editor non legge un file della divisa fuori dalla cartella dati</translation>
    </message>
    <message>
        <source>the editor can neither show nor open the kit</source>
        <translation>l&apos;editor non può né mostrare né aprire la divisa</translation>
    </message>
    <message>
        <source>neither the editor nor the game can read it as a kit file</source>
        <translation>né l&apos;editor né il gioco possono leggerlo come file della divisa</translation>
    </message>
    <message>
        <source>the editor cannot read the kit</source>
        <translation>l&apos;editor non può leggere la divisa</translation>
    </message>
    <message>
        <source>the editor does not read a kit file that large</source>
        <translation>l&apos;editor non legge un file della divisa così grande</translation>
    </message>
    <message>
        <source>the game may take the mark for part of the first line, and miss that line&apos;s setting</source>
        <translation>il gioco può prendere l&apos;indicatore per parte della prima riga, e perdere l&apos;impostazione di quella riga</translation>
    </message>
    <message>
        <source>the editor keeps the previous kit&apos;s value for it, and the game its own</source>
        <translation>l&apos;editor conserva per essa il valore della divisa precedente, e il gioco il proprio</translation>
    </message>
    <message>
        <source>the editor reads the first line, the game may read another</source>
        <translation>l&apos;editor legge la prima riga, il gioco può leggerne un&apos;altra</translation>
    </message>
    <message>
        <source>the editor does not read the value the line seems to give, or reads another</source>
        <translation>l&apos;editor non legge il valore che la riga sembra dare, o ne legge un altro</translation>
    </message>
    <message>
        <source>the editor shows another entry than the file says</source>
        <translation>l&apos;editor mostra una voce diversa da quella che dice il file</translation>
    </message>
    <message>
        <source>the file gives no colour the editor or the game can read</source>
        <translation>il file non dà alcun colore che l&apos;editor o il gioco possano leggere</translation>
    </message>
    <message>
        <source>a line the editor does not know: a save keeps it, and the game ignores it or reads it on its own</source>
        <translation>una riga che l&apos;editor non conosce: il salvataggio la conserva, e il gioco la ignora o la legge a modo suo</translation>
    </message>
</context>
<context>
    <name>vestora::FindingsModel</name>
    <message>
        <source>Kit folder</source>
        <translation>Cartella della divisa</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Riga</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Livello</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Chiave</translation>
    </message>
    <message>
        <source>File text</source>
        <translation>Testo del file</translation>
    </message>
    <message>
        <source>Editor shows</source>
        <translation>L&apos;editor mostra</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Dettaglio</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problema</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
</context>
<context>
    <name>vestora::FirstRunHint</name>
    <message>
        <source>Open your GDB folder…</source>
        <translation>Apri la tua cartella GDB…</translation>
    </message>
    <message>
        <source>No data folder is open yet.

The data folder is where the game&apos;s file loader keeps the kits: a folder whose name ends in GDB, such as D:\Games\Data\GDB, holding uni/&lt;team&gt;/&lt;kit&gt; folders, each with its config.txt.

Open it once; the editor shows it at every later start.</source>
        <translation>Nessuna cartella dati è ancora aperta.

La cartella dati è quella in cui il caricatore di file del gioco tiene le divise: una cartella il cui nome finisce in GDB, come D:\Games\Data\GDB, con cartelle uni/&lt;squadra&gt;/&lt;divisa&gt;, ognuna con il suo config.txt.

Aprila una volta; l&apos;editor la mostrerà a ogni avvio successivo.</translation>
    </message>
</context>
<context>
    <name>vestora::FolderFilter</name>
    <message>
        <source>Find a team or kit (Ctrl+F)</source>
        <translation>Cerca squadra o divisa (Ctrl+F)</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Cancella la ricerca</translation>
    </message>
    <message>
        <source>Find a team or kit</source>
        <translation>Cerca squadra o divisa</translation>
    </message>
</context>
<context>
    <name>vestora::FolderTree</name>
    <message>
        <source>Kit folders</source>
        <translation>Cartelle delle divise</translation>
    </message>
</context>
<context>
    <name>vestora::Form1</name>
    <message>
        <source>Vestora by Talvex</source>
        <extracomment>The window title: the program&apos;s name and its maker&apos;s.</extracomment>
        <translation>Vestora by Talvex</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>A menu caption; &amp; marks the letter that Alt opens it with.</extracomment>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Open GDB</source>
        <extracomment>GDB is the name of the data folder, which the game&apos;s file loader fixes.</extracomment>
        <translation>Apri GDB</translation>
    </message>
    <message>
        <source>&amp;Recent Data Folders</source>
        <translation>Cartelle dati &amp;recenti</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Check data folder…</source>
        <translation>Controlla la cartella dati…</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Copy Kit Values</source>
        <translation>&amp;Copia i valori della divisa</translation>
    </message>
    <message>
        <source>&amp;Paste Kit Values</source>
        <translation>&amp;Incolla i valori della divisa</translation>
    </message>
    <message>
        <source>&amp;Apply to Kits…</source>
        <translation>&amp;Applica alle divise…</translation>
    </message>
    <message>
        <source>U&amp;ndo Apply to Kits</source>
        <translation>A&amp;nnulla Applica alle divise</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>Check for update</source>
        <translation>Cerca aggiornamenti</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Save Changed</source>
        <extracomment>The button that saves the kit shown; it has room for about 12 letters in bold.</extracomment>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Scroll fields</source>
        <translation>Scorri i campi</translation>
    </message>
    <message>
        <source>Select a kit, edit, Save Changed</source>
        <extracomment>The hint at the foot of the window; &quot;Save Changed&quot; is the save button&apos;s caption.</extracomment>
        <translation>Scegli divisa, modifica, Salva</translation>
    </message>
    <message>
        <source>Apply to Kits…</source>
        <translation>Applica alle divise…</translation>
    </message>
</context>
<context>
    <name>vestora::KitBatch</name>
    <message>
        <source>config.txt is a folder, not a file: it is not opened</source>
        <translation>config.txt è una cartella, non un file: non viene aperto</translation>
    </message>
    <message>
        <source>config.txt is a FIFO (named pipe), not a file: it is not opened</source>
        <translation>config.txt è una FIFO (pipe con nome), non un file: non viene aperto</translation>
    </message>
    <message>
        <source>config.txt is a device, not a file: it is not opened</source>
        <translation>config.txt è un dispositivo, non un file: non viene aperto</translation>
    </message>
    <message>
        <source>config.txt is a socket, not a file: it is not opened</source>
        <translation>config.txt è un socket, non un file: non viene aperto</translation>
    </message>
    <message>
        <source>config.txt is no regular file, not a file: it is not opened</source>
        <translation>config.txt non è un file normale: non viene aperto</translation>
    </message>
    <message>
        <source>the kit folder leads out of the data folder, to %1</source>
        <translation>la cartella della divisa porta fuori dalla cartella dati, a %1</translation>
    </message>
    <message>
        <source>could not open the kit folder: %1</source>
        <translation>impossibile aprire la cartella della divisa: %1</translation>
    </message>
    <message>
        <source>could not list the kit folder: %1</source>
        <translation>impossibile elencare la cartella della divisa: %1</translation>
    </message>
    <message>
        <source>the kit file is named %1; the editor reads and writes only config.txt: rename it to edit the kit</source>
        <translation>il file della divisa si chiama %1; l&apos;editor legge e scrive solo config.txt: rinominalo per modificare la divisa</translation>
    </message>
    <message>
        <source>no config.txt</source>
        <translation>nessun config.txt</translation>
    </message>
    <message>
        <source>config.txt is a symbolic link to %1, outside the data folder: it is not read</source>
        <translation>config.txt è un collegamento simbolico a %1, fuori dalla cartella dati: non viene letto</translation>
    </message>
    <message>
        <source>could not read config.txt: %1</source>
        <translation>impossibile leggere config.txt: %1</translation>
    </message>
    <message>
        <source>config.txt is no regular file: it is not read</source>
        <translation>config.txt non è un file normale: non viene letto</translation>
    </message>
    <message>
        <source>config.txt is %1 bytes; kit files over %2 bytes are not read</source>
        <translation>config.txt è di %1 byte; i file di divisa oltre %2 byte non vengono letti</translation>
    </message>
    <message>
        <source>the new config.txt would be %1 bytes; kit files over %2 bytes are not read</source>
        <translation>il nuovo config.txt sarebbe di %1 byte; i file di divisa oltre %2 byte non vengono letti</translation>
    </message>
    <message>
        <source>config.txt changed on disk since it was read; it is left as it is</source>
        <translation>config.txt è cambiato sul disco da quando è stato letto; viene lasciato com&apos;è</translation>
    </message>
    <message>
        <source>config.txt changed on disk since it was written; it is left as it is</source>
        <translation>config.txt è cambiato sul disco da quando è stato scritto; viene lasciato com&apos;è</translation>
    </message>
</context>
<context>
    <name>vestora::KitCheck</name>
    <message>
        <source>(previous kit&apos;s value)</source>
        <translation>(valore precedente)</translation>
    </message>
    <message>
        <source>(no selection)</source>
        <translation>(nessuna selezione)</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(vuoto)</translation>
    </message>
    <message>
        <source>the file starts with a UTF-8 byte-order mark, which the game may take for part of the first line; the editor skips it and a save drops it</source>
        <translation>il file inizia con un indicatore di ordine dei byte UTF-8, che il gioco potrebbe prendere per parte della prima riga; l&apos;editor lo salta e il salvataggio lo elimina</translation>
    </message>
    <message>
        <source>; a save keeps it, another key to the game</source>
        <translation>; il salvataggio la conserva, per il gioco è un&apos;altra chiave</translation>
    </message>
    <message>
        <source>%1 is no setting the editor knows; a save keeps it</source>
        <translation>%1 non è un&apos;impostazione che l&apos;editor conosce; il salvataggio la conserva</translation>
    </message>
    <message>
        <source>%1 is set again after line %2, which the editor reads; a save writes it once</source>
        <translation>%1 è impostata di nuovo dopo la riga %2, che è quella letta dall&apos;editor; il salvataggio la scrive una volta sola</translation>
    </message>
    <message>
        <source>; a save replaces it</source>
        <translation>; il salvataggio la sostituisce</translation>
    </message>
    <message>
        <source>config.txt gives no value: the list shows no selection</source>
        <translation>config.txt non dà alcun valore: l&apos;elenco non mostra alcuna selezione</translation>
    </message>
    <message>
        <source>config.txt says %1; colour text is six hexadecimal digits</source>
        <translation>config.txt dice %1; un colore si scrive con sei cifre esadecimali</translation>
    </message>
    <message>
        <source>; the box shows %1</source>
        <translation>; la casella mostra %1</translation>
    </message>
    <message>
        <source>: the editor reads line %1</source>
        <translation>: l&apos;editor legge la riga %1</translation>
    </message>
    <message>
        <source>: the editor reads %1 from it</source>
        <translation>: l&apos;editor ne legge %1</translation>
    </message>
</context>
<context>
    <name>vestora::KitCheckList</name>
    <message>
        <source>(the data folder)</source>
        <translation>(la cartella dati)</translation>
    </message>
</context>
<context>
    <name>vestora::KitClipboard</name>
    <message>
        <source>1 line ignored</source>
        <translation>1 riga ignorata</translation>
    </message>
    <message>
        <source>%1 lines ignored</source>
        <translation>%1 righe ignorate</translation>
    </message>
    <message>
        <source>the %1 values copied</source>
        <translation>copiati i %1 valori</translation>
    </message>
    <message>
        <source>Nothing was pasted: the clipboard&apos;s text is larger than the %1 bytes a kit file may have.</source>
        <translation>Non è stato incollato nulla: il testo degli appunti supera i %1 byte che può avere un file di divisa.</translation>
    </message>
    <message>
        <source>Paste Kit Values</source>
        <translation>Incolla i valori della divisa</translation>
    </message>
    <message>
        <source>pasted no setting; %1</source>
        <translation>nessuna impostazione incollata; %1</translation>
    </message>
    <message>
        <source>pasted %1 of %2 settings; %3</source>
        <translation>incollate %1 di %2 impostazioni; %3</translation>
    </message>
</context>
<context>
    <name>vestora::KitDocument</name>
    <message>
        <source>(empty)</source>
        <translation>(vuoto)</translation>
    </message>
    <message>
        <source>%1 %2 → %3</source>
        <extracomment>An undo step: the field&apos;s caption, its value before and after.</extracomment>
        <translation>%1 %2 → %3</translation>
    </message>
    <message>
        <source>; a save keeps the file&apos;s line as it is unless you change the value</source>
        <translation>; il salvataggio conserva la riga del file così com&apos;è, a meno che tu non cambi il valore</translation>
    </message>
    <message>
        <source>; a save leaves it out unless you change the value</source>
        <translation>; il salvataggio la omette, a meno che tu non cambi il valore</translation>
    </message>
    <message>
        <source>Data folder %1: select a kit folder in the tree</source>
        <translation>Cartella dati %1: scegli una cartella di divisa nell&apos;albero</translation>
    </message>
    <message>
        <source>%1: could not be read; no kit is loaded</source>
        <translation>%1: impossibile leggerla; nessuna divisa è caricata</translation>
    </message>
    <message>
        <source>%1: could not be read; the fields still show %2</source>
        <translation>%1: impossibile leggerla; i campi mostrano ancora %2</translation>
    </message>
    <message>
        <source>Saved %1 at %2</source>
        <translation>Salvato %1 alle %2</translation>
    </message>
    <message>
        <source>; %1 kept as in the file</source>
        <translation>; %1 conservati come nel file</translation>
    </message>
    <message>
        <source>%1 is gone (renamed, moved or deleted): select a kit folder</source>
        <translation>%1 non c&apos;è più (rinominata, spostata o eliminata): scegli una cartella di divisa</translation>
    </message>
    <message>
        <source>%1: changed, not saved yet</source>
        <translation>%1: modificata, non ancora salvata</translation>
    </message>
    <message>
        <source>; its changes are not saved</source>
        <translation>; le sue modifiche non sono salvate</translation>
    </message>
</context>
<context>
    <name>vestora::KitField</name>
    <message>
        <source>shirt model</source>
        <translation>modello maglia</translation>
    </message>
    <message>
        <source>short model</source>
        <translation>mod. pantaloncini</translation>
    </message>
    <message>
        <source>Collar</source>
        <translation>Colletto</translation>
    </message>
    <message>
        <source>Short Number X</source>
        <translation>N. pantaloncini X</translation>
    </message>
    <message>
        <source>Short Number Y</source>
        <translation>N. pantaloncini Y</translation>
    </message>
    <message>
        <source>Short Number Size</source>
        <translation>Dim. n. pantaloncini</translation>
    </message>
    <message>
        <source>Back Number Y</source>
        <translation>N. dorsale Y</translation>
    </message>
    <message>
        <source>Back Number Size</source>
        <translation>Dim. n. dorsale</translation>
    </message>
    <message>
        <source>Back Number Style</source>
        <translation>Stile n. dorsale</translation>
    </message>
    <message>
        <source>Front Number X</source>
        <translation>N. frontale X</translation>
    </message>
    <message>
        <source>Front Number Y</source>
        <translation>N. frontale Y</translation>
    </message>
    <message>
        <source>Tight</source>
        <translation>Aderente</translation>
    </message>
    <message>
        <source>Tightness</source>
        <translation>Aderenza</translation>
    </message>
    <message>
        <source>Name Y</source>
        <translation>Nome Y</translation>
    </message>
    <message>
        <source>Name Size</source>
        <translation>Dim. nome</translation>
    </message>
    <message>
        <source>Name Style</source>
        <translation>Stile nome</translation>
    </message>
    <message>
        <source>Name Layout</source>
        <translation>Disposizione nome</translation>
    </message>
    <message>
        <source>Icon Type</source>
        <translation>Tipo stemma</translation>
    </message>
    <message>
        <source>Shirt Color1</source>
        <translation>Colore maglia 1</translation>
    </message>
    <message>
        <source>Shirt Color2</source>
        <translation>Colore maglia 2</translation>
    </message>
    <message>
        <source>Shirt Color3</source>
        <translation>Colore maglia 3</translation>
    </message>
    <message>
        <source>Short Color</source>
        <translation>Colore pantaloncini</translation>
    </message>
    <message>
        <source>Socks Color</source>
        <translation>Colore calzettoni</translation>
    </message>
    <message>
        <source>Team Color1</source>
        <translation>Colore squadra 1</translation>
    </message>
    <message>
        <source>Team Color2</source>
        <translation>Colore squadra 2</translation>
    </message>
</context>
<context>
    <name>vestora::KitLoader</name>
    <message>
        <source>%1 was not loaded: it leads to %2, outside the data folder %3.</source>
        <translation>%1 non è stata caricata: porta a %2, fuori dalla cartella dati %3.</translation>
    </message>
    <message>
        <source>Could not list the kit folder %1: %2</source>
        <translation>Impossibile elencare la cartella della divisa %1: %2</translation>
    </message>
    <message>
        <source>no config.txt; values kept from the last kit read</source>
        <translation>nessun config.txt; valori conservati dall&apos;ultima divisa letta</translation>
    </message>
    <message>
        <source>holds %1, and the editor reads only config.txt; values kept from the last kit read</source>
        <translation>contiene %1, e l&apos;editor legge solo config.txt; valori conservati dall&apos;ultima divisa letta</translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation>Impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>config.txt holds no setting; values kept from the last kit read</source>
        <translation>config.txt non contiene impostazioni; valori conservati dall&apos;ultima divisa letta</translation>
    </message>
    <message>
        <source>a team folder, not a kit: choose one of its kits</source>
        <translation>una cartella di squadra, non una divisa: scegli una delle sue divise</translation>
    </message>
    <message>
        <source>beside it is %1, which Windows and the game may read instead; %2</source>
        <translation>accanto c&apos;è %1, che Windows e il gioco potrebbero leggere al suo posto; %2</translation>
    </message>
</context>
<context>
    <name>vestora::KitPreview</name>
    <message>
        <source>shirt</source>
        <translation>maglia</translation>
    </message>
    <message>
        <source>stripes</source>
        <translation>strisce</translation>
    </message>
    <message>
        <source>collar and trim</source>
        <translation>colletto e bordi</translation>
    </message>
    <message>
        <source>shorts</source>
        <translation>pantaloncini</translation>
    </message>
    <message>
        <source>socks</source>
        <translation>calzettoni</translation>
    </message>
    <message>
        <source>team colour 1</source>
        <translation>colore squadra 1</translation>
    </message>
    <message>
        <source>team colour 2</source>
        <translation>colore squadra 2</translation>
    </message>
    <message>
        <source>Kit preview</source>
        <translation>Anteprima della divisa</translation>
    </message>
    <message>
        <source>no colour</source>
        <translation>nessun colore</translation>
    </message>
</context>
<context>
    <name>vestora::KitSaver</name>
    <message>
        <source>Vestora by Talvex</source>
        <translation>Vestora by Talvex</translation>
    </message>
    <message>
        <source>%1 was changed on disk since it was loaded.</source>
        <translation>%1 è stato modificato sul disco dopo il caricamento.</translation>
    </message>
    <message>
        <source>Overwrite replaces it with the values shown; Reload shows the file&apos;s values and drops your changes.</source>
        <translation>Sovrascrivi lo sostituisce con i valori mostrati; Ricarica mostra i valori del file e scarta le tue modifiche.</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Sovrascrivi</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Ricarica</translation>
    </message>
    <message>
        <source>Nothing was saved: no kit folder is selected. Select a kit folder in the folder tree first.</source>
        <translation>Non è stato salvato nulla: nessuna cartella di divisa è selezionata. Scegli prima una cartella di divisa nell&apos;albero delle cartelle.</translation>
    </message>
    <message>
        <source>Nothing was saved: %1 is a team folder, not a kit. Choose one of its kits in the folder tree.</source>
        <translation>Non è stato salvato nulla: %1 è una cartella di squadra, non una divisa. Scegli una delle sue divise nell&apos;albero delle cartelle.</translation>
    </message>
    <message>
        <source>Nothing was saved to %1: the kit folder %2 is gone (renamed, moved or deleted). Select a kit folder in the folder tree.</source>
        <translation>Non è stato salvato nulla in %1: la cartella della divisa %2 non c&apos;è più (rinominata, spostata o eliminata). Scegli una cartella di divisa nell&apos;albero delle cartelle.</translation>
    </message>
    <message>
        <source>Nothing was saved to %1: %2 is no longer the folder that was loaded (it was replaced or moved, or a link now stands on its way). Select the kit again in the folder tree.</source>
        <translation>Non è stato salvato nulla in %1: %2 non è più la cartella che era stata caricata (è stata sostituita o spostata, o ora c&apos;è un collegamento sul suo percorso). Scegli di nuovo la divisa nell&apos;albero delle cartelle.</translation>
    </message>
    <message>
        <source>Nothing was saved: this kit folder holds %1, which Windows and the game take for %2. The editor reads and writes only %2: rename the file to %2 to edit this kit.</source>
        <translation>Non è stato salvato nulla: questa cartella di divisa contiene %1, che Windows e il gioco prendono per %2. L&apos;editor legge e scrive solo %2: rinomina il file in %2 per modificare questa divisa.</translation>
    </message>
    <message>
        <source>Nothing was saved: could not read the save template %1: %2</source>
        <translation>Non è stato salvato nulla: impossibile leggere il modello di salvataggio %1: %2</translation>
    </message>
    <message>
        <source>Nothing was saved: could not read %1 to keep its other lines: %2</source>
        <translation>Non è stato salvato nulla: impossibile leggere %1 per conservarne le altre righe: %2</translation>
    </message>
    <message>
        <source>%1 has a config.txt with no setting. Fill it with the values shown?</source>
        <translation>%1 ha un config.txt senza impostazioni. Riempirlo con i valori mostrati?</translation>
    </message>
    <message>
        <source>%1 has no config.txt. Create it with the values shown?</source>
        <translation>%1 non ha un config.txt. Crearlo con i valori mostrati?</translation>
    </message>
    <message>
        <source>Nothing was saved: the save template %1 holds no setting.</source>
        <translation>Non è stato salvato nulla: il modello di salvataggio %1 non contiene impostazioni.</translation>
    </message>
    <message>
        <source>Nothing was saved to %1: it would be %2 bytes, more than the %3 bytes a kit file may have.</source>
        <translation>Non è stato salvato nulla in %1: sarebbe di %2 byte, più dei %3 byte che può avere un file di divisa.</translation>
    </message>
</context>
<context>
    <name>vestora::LoadReport</name>
    <message>
        <source>config.txt says %1; this list goes from 0 to %2</source>
        <translation>config.txt dice %1; questo elenco va da 0 a %2</translation>
    </message>
    <message>
        <source>: value kept from the previous kit</source>
        <translation>: valore conservato dalla divisa precedente</translation>
    </message>
    <message>
        <source>config.txt&apos;s line %1, %2, is not written as &quot;%3 = %4&quot;</source>
        <extracomment>%1 is a line number, %2 that line quoted, %3 = %4 the key and value as they should be written.</extracomment>
        <translation>la riga %1 di config.txt, %2, non è scritta come &quot;%3 = %4&quot;</translation>
    </message>
    <message>
        <source>not in this kit&apos;s config.txt</source>
        <translation>non è nel config.txt di questa divisa</translation>
    </message>
    <message>
        <source>config.txt says %1</source>
        <translation>config.txt dice %1</translation>
    </message>
    <message>
        <source>config.txt gives no value</source>
        <translation>config.txt non dà alcun valore</translation>
    </message>
    <message>
        <source>: the list shows %1</source>
        <translation>: l&apos;elenco mostra %1</translation>
    </message>
    <message>
        <source>: the box shows %1</source>
        <translation>: la casella mostra %1</translation>
    </message>
    <message>
        <source>; the box shows %1</source>
        <translation>; la casella mostra %1</translation>
    </message>
    <message>
        <source>%1 of %2 settings read whole</source>
        <translation>%1 di %2 impostazioni lette per intero</translation>
    </message>
    <message>
        <source>%1 beyond its list</source>
        <translation>%1 fuori dal suo elenco</translation>
    </message>
    <message>
        <source>%1 beyond their lists</source>
        <translation>%1 fuori dai loro elenchi</translation>
    </message>
    <message>
        <source>%1 missing (kept from before)</source>
        <translation>%1 mancanti (conservate da prima)</translation>
    </message>
    <message>
        <source>%1 missing</source>
        <translation>%1 mancanti</translation>
    </message>
    <message>
        <source>%1 not written as key = value</source>
        <translation>%1 non scritte come chiave = valore</translation>
    </message>
    <message>
        <source>%1 without a value</source>
        <translation>%1 senza valore</translation>
    </message>
    <message>
        <source>%1 read in part</source>
        <translation>%1 lette in parte</translation>
    </message>
    <message>
        <source>; %1 kept from before</source>
        <translation>; %1 conservate da prima</translation>
    </message>
</context>
<context>
    <name>vestora::OwnedWindow</name>
    <message>
        <source>Vestora by Talvex</source>
        <translation>Vestora by Talvex</translation>
    </message>
</context>
<context>
    <name>vestora::PictureDecoder</name>
    <message>
        <source>not read: %1</source>
        <translation>non letta: %1</translation>
    </message>
    <message>
        <source>not a picture that can be read (%1)</source>
        <translation>non è un&apos;immagine leggibile (%1)</translation>
    </message>
    <message>
        <source>too large to show (%1 x %2 pixels)</source>
        <translation>troppo grande da mostrare (%1 x %2 pixel)</translation>
    </message>
</context>
<context>
    <name>vestora::PictureStrip</name>
    <message>
        <source>Kit pictures</source>
        <translation>Immagini della divisa</translation>
    </message>
    <message>
        <source>Kit preview</source>
        <translation>Anteprima della divisa</translation>
    </message>
</context>
<context>
    <name>vestora::RecentFoldersMenu</name>
    <message>
        <source>%1 is not there</source>
        <translation>%1 non c&apos;è</translation>
    </message>
    <message>
        <source>(none yet)</source>
        <translation>(ancora nessuna)</translation>
    </message>
</context>
<context>
    <name>vestora::UnsavedChanges</name>
    <message>
        <source>Vestora by Talvex</source>
        <translation>Vestora by Talvex</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Salvare le modifiche a %1?</translation>
    </message>
    <message>
        <source>If you don&apos;t save, your changes to this kit will be lost.</source>
        <translation>Se non salvi, le modifiche a questa divisa andranno perse.</translation>
    </message>
</context>
<context>
    <name>vestora::UnshownFolders</name>
    <message>
        <source>holds a folder whose name is not valid UTF-8</source>
        <translation>contiene una cartella il cui nome non è UTF-8 valido</translation>
    </message>
    <message>
        <source>holds %1 folders whose names are not valid UTF-8</source>
        <translation>contiene %1 cartelle i cui nomi non sono UTF-8 valido</translation>
    </message>
    <message>
        <source>%1 %2, which the tree cannot show or open: %3. Rename them to edit their kits.</source>
        <translation>%1 %2, che l&apos;albero non può mostrare né aprire: %3. Rinominale per modificarne le divise.</translation>
    </message>
</context>
<context>
    <name>vestora::UpdateCheck</name>
    <message>
        <source>Could not reach %1</source>
        <translation>Impossibile raggiungere %1</translation>
    </message>
</context>
<context>
    <name>vestora::UrlOpener</name>
    <message>
        <source>Could not write to %1: no mail program opened the address (%2). Write to %1 from the mail program or web mail you use.</source>
        <translation>Impossibile scrivere a %1: nessun programma di posta ha aperto l&apos;indirizzo (%2). Scrivi a %1 dal programma di posta o dalla webmail che usi.</translation>
    </message>
    <message>
        <source>Could not open %1: %2.</source>
        <translation>Impossibile aprire %1: %2.</translation>
    </message>
</context>
</TS>
