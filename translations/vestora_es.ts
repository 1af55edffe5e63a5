<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>vestora::ApplyToKits</name>
    <message>
        <source>No data folder is open. Choose one with File &gt; Open GDB, then apply values to its kits.</source>
        <translation>No hay ninguna carpeta de datos abierta. Elige una con Archivo &gt; Abrir GDB y aplica después los valores a sus equipaciones.</translation>
    </message>
</context>
<context>
    <name>vestora::ApplyWindow</name>
    <message>
        <source>Check &amp;all shown</source>
        <translation>Marcar &amp;todas las mostradas</translation>
    </message>
    <message>
        <source>Check &amp;none</source>
        <translation>No marcar &amp;ninguna</translation>
    </message>
    <message>
        <source>A&amp;pply</source>
        <translation>A&amp;plicar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Apply to Kits</source>
        <translation>Aplicar a equipaciones</translation>
    </message>
    <message>
        <source>What will change</source>
        <translation>Lo que cambiará</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Writes the checked fields into the checked kits</source>
        <translation>Escribe los campos marcados en las equipaciones marcadas</translation>
    </message>
    <message>
        <source>Fields to apply</source>
        <translation>Campos que aplicar</translation>
    </message>
    <message>
        <source>Kits</source>
        <translation>Equipaciones</translation>
    </message>
    <message>
        <source>What will change:</source>
        <translation>Lo que cambiará:</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Filter: part of a path, or uni/*/ga</source>
        <translation>Filtro: parte de una ruta, o uni/*/ga</translation>
    </message>
    <message>
        <source>Clear filter</source>
        <translation>Borrar el filtro</translation>
    </message>
    <message>
        <source>Filter kits</source>
        <translation>Filtrar equipaciones</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ninguno)</translation>
    </message>
    <message>
        <source>Apply to Kits - %1</source>
        <translation>Aplicar a equipaciones - %1</translation>
    </message>
    <message>
        <source>Listing the kits of %1…</source>
        <translation>Listando las equipaciones de %1…</translation>
    </message>
    <message>
        <source>%1 holds no kit folder (a folder holding config.txt).</source>
        <translation>%1 no contiene ninguna carpeta de equipación (una carpeta con config.txt).</translation>
    </message>
    <message>
        <source>Could not list %1; its kits are not shown.</source>
        <translation>No se pudo listar %1; no se muestran sus equipaciones.</translation>
    </message>
    <message>
        <source>Check the fields and the kits; the changes show below.</source>
        <translation>Marca los campos y las equipaciones; los cambios aparecen abajo.</translation>
    </message>
    <message>
        <source>%1 of %2 kits shown, %3 checked</source>
        <translation>%1 de %2 equipaciones mostradas, %3 marcadas</translation>
    </message>
    <message>
        <source>Check the fields to apply.</source>
        <translation>Marca los campos que aplicar.</translation>
    </message>
    <message>
        <source>Check the kits to apply them to.</source>
        <translation>Marca las equipaciones a las que aplicarlos.</translation>
    </message>
    <message>
        <source>Reading %1 kits…</source>
        <translation>Leyendo %1 equipaciones…</translation>
    </message>
    <message>
        <source>Writing %1 kits…</source>
        <translation>Escribiendo %1 equipaciones…</translation>
    </message>
    <message>
        <source>Putting back %1 kits…</source>
        <translation>Restaurando %1 equipaciones…</translation>
    </message>
    <message>
        <source>The loaded kit shows no value here; the field takes %1</source>
        <translation>La equipación cargada no muestra ningún valor aquí; el campo admite %1</translation>
    </message>
</context>
<context>
    <name>vestora::AtomicWrite</name>
    <message>
        <source>Could not save %1: %2</source>
        <translation>No se pudo guardar %1: %2</translation>
    </message>
    <message>
        <source>Saved %1, but %2</source>
        <translation>Se guardó %1, pero %2</translation>
    </message>
</context>
<context>
    <name>vestora::BatchTexts</name>
    <message>
        <source>(the data folder)</source>
        <translation>(la carpeta de datos)</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ninguno)</translation>
    </message>
    <message>
        <source>1 kit</source>
        <translation>1 equipación</translation>
    </message>
    <message>
        <source>%1 kits</source>
        <translation>%1 equipaciones</translation>
    </message>
    <message>
        <source>: already holds the values</source>
        <translation>: ya tiene los valores</translation>
    </message>
    <message>
        <source>: left alone: </source>
        <translation>: sin tocar: </translation>
    </message>
    <message>
        <source>%1 %2 → %3</source>
        <translation>%1 %2 → %3</translation>
    </message>
    <message>
        <source>%1 will be written; %2 already %3 the values</source>
        <extracomment>%1 and %2 are counts of kits (&quot;12 kits&quot;); %3 is &quot;holds&quot; or &quot;hold&quot; as %2 wants it.</extracomment>
        <translation>Se escribirán %1; %2 ya %3 los valores</translation>
    </message>
    <message>
        <source>holds</source>
        <translation>tiene</translation>
    </message>
    <message>
        <source>hold</source>
        <translation>tienen</translation>
    </message>
    <message>
        <source>; %1 cannot be written</source>
        <translation>; %1 no se pueden escribir</translation>
    </message>
    <message>
        <source>: put back</source>
        <translation>: restaurada</translation>
    </message>
    <message>
        <source>: not written: </source>
        <translation>: no escrita: </translation>
    </message>
    <message>
        <source>Put back %1</source>
        <translation>Restauradas: %1</translation>
    </message>
    <message>
        <source>Written: %1; already held the values: %2</source>
        <translation>Escritas: %1; ya tenían los valores: %2</translation>
    </message>
    <message>
        <source>; failed: %1</source>
        <translation>; fallidas: %1</translation>
    </message>
    <message>
        <source>; cancelled, the other kits were not touched</source>
        <translation>; cancelado, las demás equipaciones no se tocaron</translation>
    </message>
</context>
<context>
    <name>vestora::CheckCommand</name>
    <message>
        <source>No data folder is open. Choose one with File &gt; Open GDB, then check it.</source>
        <translation>No hay ninguna carpeta de datos abierta. Elige una con Archivo &gt; Abrir GDB y compruébala después.</translation>
    </message>
    <message>
        <source>This report is of %1, not of the open data folder. Check the data folder again to open its kits.</source>
        <translation>Este informe es de %1, no de la carpeta de datos abierta. Comprueba de nuevo la carpeta de datos para abrir sus equipaciones.</translation>
    </message>
</context>
<context>
    <name>vestora::CheckWindow</name>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Archivos CSV (*.csv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>%1, %2 with problems</source>
        <translation>%1, %2 con problemas</translation>
    </message>
    <message>
        <source>%1 kit folder checked</source>
        <translation>%1 carpeta de equipación comprobada</translation>
    </message>
    <message>
        <source>%1 kit folders checked</source>
        <translation>%1 carpetas de equipación comprobadas</translation>
    </message>
    <message>
        <source>Could not check %1</source>
        <translation>No se pudo comprobar %1</translation>
    </message>
    <message>
        <source>No kit folder found under %1: is it a data folder?</source>
        <translation>No se encontró ninguna carpeta de equipación en %1: ¿es una carpeta de datos?</translation>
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
        <translation>%1 problemas</translation>
    </message>
    <message>
        <source>%1 note</source>
        <translation>%1 nota</translation>
    </message>
    <message>
        <source>%1 notes</source>
        <translation>%1 notas</translation>
    </message>
    <message>
        <source>Stopped. %1</source>
        <translation>Detenido. %1</translation>
    </message>
    <message>
        <source>Show notes too</source>
        <translation>Mostrar también las notas</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>Exportar CSV…</translation>
    </message>
    <message>
        <source>Filter: show the rows holding this text</source>
        <translation>Filtro: mostrar las filas que contienen este texto</translation>
    </message>
    <message>
        <source>Clear filter</source>
        <translation>Borrar el filtro</translation>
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
        <translation>Todos los tipos</translation>
    </message>
    <message>
        <source>Notes are lines the editor does not know, such as notes and keys of other programs: a save keeps them, and the game ignores them or reads them on its own</source>
        <translation>Las notas son líneas que el editor no conoce, como notas y claves de otros programas: al guardar se conservan, y el juego las ignora o las lee a su manera</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Incidencias</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Comprobando</translation>
    </message>
    <message>
        <source>Writes the rows as shown, sorted and filtered</source>
        <translation>Escribe las filas tal como se muestran, ordenadas y filtradas</translation>
    </message>
    <message>
        <source>Check data folder - %1</source>
        <translation>Comprobar carpeta de datos - %1</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Comprobando…</translation>
    </message>
    <message>
        <source>Checking… %1.</source>
        <translation>Comprobando… %1.</translation>
    </message>
    <message>
        <source>All kinds (%1)</source>
        <translation>Todos los tipos (%1)</translation>
    </message>
    <message>
        <source> Showing all %1.</source>
        <translation> Se muestran todas: %1.</translation>
    </message>
    <message>
        <source>%1 finding</source>
        <translation>%1 incidencia</translation>
    </message>
    <message>
        <source>%1 findings</source>
        <translation>%1 incidencias</translation>
    </message>
    <message>
        <source>%1 by the filters</source>
        <translation>%1 por los filtros</translation>
    </message>
    <message>
        <source> Showing %1 of %2; hidden: %3.</source>
        <extracomment>%1 rows shown of %2 findings; %3 lists what is hidden.</extracomment>
        <translation> Se muestran %1 de %2; ocultas: %3.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: a folder name on its path is not valid UTF-8 (shown here with �). Rename the folder, then check the data folder again.</source>
        <translation>No se puede abrir %1: el nombre de una carpeta de su ruta no es UTF-8 válido (aquí se muestra con �). Cambia el nombre de la carpeta y comprueba de nuevo la carpeta de datos.</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <source>Exported %1 to %2.</source>
        <translation>Se exportaron %1 a %2.</translation>
    </message>
    <message>
        <source>%1 row</source>
        <translation>%1 fila</translation>
    </message>
    <message>
        <source>%1 rows</source>
        <translation>%1 filas</translation>
    </message>
</context>
<context>
    <name>vestora::ColourTextMark</name>
    <message>
        <source>six hexadecimal digits, red green blue, e.g. FF0000</source>
        <translation>seis dígitos hexadecimales, rojo verde azul, p. ej. FF0000</translation>
    </message>
</context>
<context>
    <name>vestora::DataFolder</name>
    <message>
        <source>%1 was not opened: a data folder&apos;s name ends in GDB or gdb (for example D:\Games\Data\GDB), and this folder&apos;s does not.</source>
        <translation>No se abrió %1: el nombre de una carpeta de datos termina en GDB o gdb (por ejemplo D:\Games\Data\GDB), y el de esta carpeta no.</translation>
    </message>
    <message>
        <source> Did you mean %1?</source>
        <translation> ¿Querías decir %1?</translation>
    </message>
    <message>
        <source>No data folder shown: could not read %1: %2</source>
        <translation>No se muestra ninguna carpeta de datos: no se pudo leer %1: %2</translation>
    </message>
    <message>
        <source>Data folder not found: %1. Choose one with File &gt; Open GDB</source>
        <translation>No se encontró la carpeta de datos: %1. Elige una con Archivo &gt; Abrir GDB</translation>
    </message>
    <message>
        <source>Open GDB</source>
        <translation>Abrir GDB</translation>
    </message>
    <message>
        <source>%1 was not opened: it is no longer there (a drive unplugged, a folder renamed or removed).</source>
        <translation>No se abrió %1: ya no está ahí (una unidad desconectada, una carpeta renombrada o eliminada).</translation>
    </message>
    <message>
        <source>%1 was not opened: %2 keeps the data folder in the system&apos;s 8-bit text, which cannot hold every letter of this path, so the next start would not find it. Rename or move the folder so that its path has only letters of the system&apos;s language.</source>
        <translation>No se abrió %1: %2 guarda la carpeta de datos en el texto de 8 bits del sistema, que no puede contener todas las letras de esta ruta, así que el próximo inicio no la encontraría. Cambia el nombre de la carpeta o muévela para que su ruta solo tenga letras del idioma del sistema.</translation>
    </message>
    <message>
        <source>%1 was not opened: there is no folder there.</source>
        <translation>No se abrió %1: ahí no hay ninguna carpeta.</translation>
    </message>
</context>
<context>
    <name>vestora::DataFolderCheck</name>
    <message>
        <source>config.txt is a folder, not a file: it is not opened</source>
        <translation>config.txt es una carpeta, no un archivo: no se abre</translation>
    </message>
    <message>
        <source>config.txt is a FIFO, not a file: it is not opened</source>
        <translation>config.txt es una FIFO, no un archivo: no se abre</translation>
    </message>
    <message>
        <source>config.txt is a device, not a file: it is not opened</source>
        <translation>config.txt es un dispositivo, no un archivo: no se abre</translation>
    </message>
    <message>
        <source>config.txt is a socket, not a file: it is not opened</source>
        <translation>config.txt es un socket, no un archivo: no se abre</translation>
    </message>
    <message>
        <source>config.txt is no regular file, not a file: it is not opened</source>
        <translation>config.txt no es un archivo normal: no se abre</translation>
    </message>
    <message>
        <source>config.txt is a symbolic link to %1, outside the data folder: it is not read</source>
        <translation>config.txt es un enlace simbólico a %1, fuera de la carpeta de datos: no se lee</translation>
    </message>
    <message>
        <source>could not read config.txt: %1</source>
        <translation>no se pudo leer config.txt: %1</translation>
    </message>
    <message>
        <source>config.txt is no regular file: it is not read</source>
        <translation>config.txt no es un archivo normal: no se lee</translation>
    </message>
    <message>
        <source>config.txt is %1 bytes; kit files over %2 bytes are not read</source>
        <translation>config.txt ocupa %1 bytes; los archivos de equipación de más de %2 bytes no se leen</translation>
    </message>
    <message>
        <source>config.txt has a twin named %1 here; the editor reads and saves config.txt, but the game on Windows may read %1 instead</source>
        <extracomment>%1 is the other file&apos;s name, config.txt in other case (&quot;CONFIG.TXT&quot;).</extracomment>
        <translation>config.txt tiene aquí un gemelo llamado %1; el editor lee y guarda config.txt, pero el juego en Windows puede leer %1 en su lugar</translation>
    </message>
    <message>
        <source>the kit file is named %1; the editor reads only config.txt, so it shows the previous kit&apos;s values here</source>
        <translation>el archivo de equipación se llama %1; el editor solo lee config.txt, así que aquí muestra los valores de la equipación anterior</translation>
    </message>
    <message>
        <source>could not list the folder: %1</source>
        <translation>no se pudo listar la carpeta: %1</translation>
    </message>
    <message>
        <source>no config.txt: the editor shows the previous kit&apos;s values here</source>
        <translation>sin config.txt: aquí el editor muestra los valores de la equipación anterior</translation>
    </message>
    <message>
        <source>the folder name %1 is not valid UTF-8: the editor can neither show nor open this kit; rename the folder</source>
        <translation>el nombre de carpeta %1 no es UTF-8 válido: el editor no puede mostrar ni abrir esta equipación; cambia el nombre de la carpeta</translation>
    </message>
</context>
<context>
    <name>vestora::DesktopOpen</name>
    <message>
        <source>no program on this system opens such an address</source>
        <translation>ningún programa de este sistema abre una dirección así</translation>
    </message>
    <message>
        <source>xdg-open ended with code %1</source>
        <translation>xdg-open terminó con el código %1</translation>
    </message>
    <message>
        <source>xdg-open could not be started: %1</source>
        <translation>no se pudo iniciar xdg-open: %1</translation>
    </message>
</context>
<context>
    <name>vestora::Dialog</name>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Lastet Version : </source>
        <extracomment>Followed by the update server&apos;s text. The spelling is the original design&apos;s.</extracomment>
        <translation>Última versión : </translation>
    </message>
</context>
<context>
    <name>vestora::Dialog1</name>
    <message>
        <source>Kit config editor</source>
        <translation>Editor de kits</translation>
    </message>
    <message>
        <source>Email: </source>
        <translation>Correo: </translation>
    </message>
    <message>
        <source>Website: </source>
        <translation>Web: </translation>
    </message>
    <message>
        <source>Two kits</source>
        <translation>Dos equipaciones</translation>
    </message>
    <message>
        <source>Vestora logo</source>
        <translation>Logotipo de Vestora</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Versión: %1</translation>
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
        <translation>sin uso: se conserva del diseño original</translation>
    </message>
</context>
<context>
    <name>vestora::FileFailure</name>
    <message>
        <source>the disk is full (%1)</source>
        <translation>el disco está lleno (%1)</translation>
    </message>
    <message>
        <source>it is a folder, not a regular file</source>
        <translation>es una carpeta, no un archivo normal</translation>
    </message>
    <message>
        <source>it is a FIFO (named pipe), not a regular file</source>
        <translation>es una FIFO (tubería con nombre), no un archivo normal</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>es un socket, no un archivo normal</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>es un dispositivo, no un archivo normal</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>user %1</source>
        <translation>usuario %1</translation>
    </message>
    <message>
        <source>group %1</source>
        <translation>grupo %1</translation>
    </message>
    <message>
        <source>%1 (group %2)</source>
        <extracomment>%1 is a user&apos;s name, %2 a group&apos;s.</extracomment>
        <translation>%1 (grupo %2)</translation>
    </message>
    <message>
        <source>it now belongs to %1 instead of %2, which may no longer be able to write it; the system would not give it back (%3)</source>
        <extracomment>%1 and %2 are owners (&quot;anna (group users)&quot;), %3 the system&apos;s own reason.</extracomment>
        <translation>ahora pertenece a %1 en lugar de a %2, que quizá ya no pueda escribirlo; el sistema no permitió devolvérselo (%3)</translation>
    </message>
    <message>
        <source>it is a symbolic link to %1, which is not a regular file inside %2</source>
        <translation>es un enlace simbólico a %1, que no es un archivo normal dentro de %2</translation>
    </message>
    <message>
        <source>the new file is in place but may not survive a power cut: its folder could not be synced to disk (%1)</source>
        <translation>el archivo nuevo está en su sitio, pero puede no sobrevivir a un corte de luz: su carpeta no se pudo sincronizar con el disco (%1)</translation>
    </message>
    <message>
        <source>Unknown error %1</source>
        <translation>Error desconocido %1</translation>
    </message>
    <message>
        <source>system error %1</source>
        <translation>error del sistema %1</translation>
    </message>
    <message>
        <source>it is a link, which the check does not follow</source>
        <translation>es un enlace, y la comprobación no sigue enlaces</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>it is a named pipe (FIFO), not a file</source>
        <translation>es una tubería con nombre (FIFO), no un archivo</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>es un dispositivo, no un archivo</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>es un socket, no un archivo</translation>
    </message>
    <message>
        <source>it is %1 bytes long, more than the %2 bytes a file of its kind holds</source>
        <translation>ocupa %1 bytes, más de los %2 bytes que tiene un archivo de su tipo</translation>
    </message>
    <message>
        <source>it grew past the %1 bytes a file of its kind holds</source>
        <translation>creció por encima de los %1 bytes que tiene un archivo de su tipo</translation>
    </message>
</context>
<context>
    <name>vestora::FindingKind</name>
    <message>
        <source>no config.txt</source>
        <translation>sin config.txt</translation>
    </message>
    <message>
        <source>kit file name case</source>
        <translation>mayúsculas del nombre del archivo</translation>
    </message>
    <message>
        <source>kit file twin</source>
        <translation>archivo de equipación gemelo</translation>
    </message>
    <message>
        <source>link out of data folder</source>
        <translation>enlace fuera de la carpeta de datos</translation>
    </message>
    <message>
        <source>name not utf-8</source>
        <translation>nombre no UTF-8</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>ilegible</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>demasiado grande</translation>
    </message>
    <message>
        <source>byte-order mark</source>
        <translation>marca de orden de bytes</translation>
    </message>
    <message>
        <source>missing key</source>
        <translation>falta la clave</translation>
    </message>
    <message>
        <source>key given twice</source>
        <translation>clave repetida</translation>
    </message>
    <message>
        <source>malformed line</source>
        <translation>línea mal formada</translation>
    </message>
    <message>
        <source>value not in list</source>
        <translation>valor fuera de la lista</translation>
    </message>
    <message>
        <source>bad colour text</source>
        <translation>color mal escrito</translation>
    </message>
    <message>
        <source>unknown line</source>
        <translation>línea desconocida</translation>
    </message>
</context>
<context>
    <name>vestora::FindingKindReason</name>
    <message>
        <source>the editor shows the previous kit&apos;s values here, and a save makes a kit file of them</source>
        <translation>el editor muestra aquí los valores de la equipación anterior, y al guardar crea con ellos un archivo de equipación</translation>
    </message>
    <message>
        <source>the editor does not read the kit file by that name, so it shows the previous kit&apos;s values</source>
        <translation>el editor no lee el archivo de equipación con ese nombre, así que muestra los valores de la equipación anterior</translation>
    </message>
    <message>
        <source>the game on Windows may read the other file, not the config.txt the editor edits</source>
        <translation>el juego en Windows puede leer el otro archivo, no el config.txt que edita el editor</translation>
    </message>
    <message>
        <source>the editor does not read a kit file outside the data folder</source>
        <translation>el editor no lee un archivo de equipación fuera de la carpeta de datos</translation>
    </message>
    <message>
        <source>the editor can neither show nor open the kit</source>
        <translation>el editor no puede mostrar ni abrir la equipación</translation>
    </message>
    <message>
        <source>neither the editor nor the game can read it as a kit file</source>
        <translation>ni el editor ni el juego pueden leerlo como archivo de equipación</translation>
    </message>
    <message>
        <source>the editor cannot read the kit</source>
        <translation>el editor no puede leer la equipación</translation>
    </message>
    <message>
        <source>the editor does not read a kit file that large</source>
        <translation>el editor no lee un archivo de equipación tan grande</translation>
    </message>
    <message>
        <source>the game may take the mark for part of the first line, and miss that line&apos;s setting</source>
        <translation>el juego puede tomar la marca por parte de la primera línea y perder el ajuste de esa línea</translation>
    </message>
    <message>
        <source>the editor keeps the previous kit&apos;s value for it, and the game its own</source>
        <translation>el editor conserva para ella el valor de la equipación anterior, y el juego el suyo propio</translation>
    </message>
    <message>
        <source>the editor reads the first line, the game may read another</source>
        <translation>el editor lee la primera línea, el juego puede leer otra</translation>
    </message>
    <message>
        <source>the editor does not read the value the line seems to give, or reads another</source>
        <translation>el editor no lee el valor que la línea parece dar, o lee otro</translation>
    </message>
    <message>
        <source>the editor shows another entry than the file says</source>
        <translation>el editor muestra otra entrada distinta de la que dice el archivo</translation>
    </message>
    <message>
        <source>the file gives no colour the editor or the game can read</source>
        <translation>el archivo no da ningún color que el editor o el juego puedan leer</translation>
    </message>
    <message>
        <source>a line the editor does not know: a save keeps it, and the game ignores it or reads it on its own</source>
        <translation>una línea que el editor no conoce: al guardar se conserva, y el juego la ignora o la lee a su manera</translation>
    </message>
</context>
<context>
    <name>vestora::FindingsModel</name>
    <message>
        <source>Kit folder</source>
        <translation>Carpeta de equipación</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>File text</source>
        <translation>Texto del archivo</translation>
    </message>
    <message>
        <source>Editor shows</source>
        <translation>El editor muestra</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detalle</translation>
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
        <translation>Abre tu carpeta GDB…</translation>
    </message>
    <message>
        <source>No data folder is open yet.

The data folder is where the game&apos;s file loader keeps the kits: a folder whose name ends in GDB, such as D:\Games\Data\GDB, holding uni/&lt;team&gt;/&lt;kit&gt; folders, each with its config.txt.

Open it once; the editor shows it at every later start.</source>
        <translation>Aún no hay ninguna carpeta de datos abierta.

La carpeta de datos es donde el cargador de archivos del juego guarda las equipaciones: una carpeta cuyo nombre termina en GDB, como D:\Games\Data\GDB, con carpetas uni/&lt;equipo&gt;/&lt;equipación&gt;, cada una con su config.txt.

Ábrela una vez; el editor la mostrará en cada inicio posterior.</translation>
    </message>
</context>
<context>
    <name>vestora::FolderFilter</name>
    <message>
        <source>Find a team or kit (Ctrl+F)</source>
        <translation>Buscar equipo o equipación (Ctrl+F)</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Borrar la búsqueda</translation>
    </message>
    <message>
        <source>Find a team or kit</source>
        <translation>Buscar equipo o equipación</translation>
    </message>
</context>
<context>
    <name>vestora::FolderTree</name>
    <message>
        <source>Kit folders</source>
        <translation>Carpetas de equipaciones</translation>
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
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Open GDB</source>
        <extracomment>GDB is the name of the data folder, which the game&apos;s file loader fixes.</extracomment>
        <translation>Abrir GDB</translation>
    </message>
    <message>
        <source>&amp;Recent Data Folders</source>
        <translation>Carpetas de datos &amp;recientes</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Check data folder…</source>
        <translation>Comprobar carpeta de datos…</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Copy Kit Values</source>
        <translation>&amp;Copiar valores de la equipación</translation>
    </message>
    <message>
        <source>&amp;Paste Kit Values</source>
        <translation>&amp;Pegar valores de la equipación</translation>
    </message>
    <message>
        <source>&amp;Apply to Kits…</source>
        <translation>&amp;Aplicar a equipaciones…</translation>
    </message>
    <message>
        <source>U&amp;ndo Apply to Kits</source>
        <translation>Des&amp;hacer Aplicar a equipaciones</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Check for update</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Save Changed</source>
        <extracomment>The button that saves the kit shown; it has room for about 12 letters in bold.</extracomment>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Scroll fields</source>
        <translation>Desplazar campos</translation>
    </message>
    <message>
        <source>Select a kit, edit, Save Changed</source>
        <extracomment>The hint at the foot of the window; &quot;Save Changed&quot; is the save button&apos;s caption.</extracomment>
        <translation>Elige equipación, edita, Guardar</translation>
    </message>
    <message>
        <source>Apply to Kits…</source>
        <translation>Aplicar a equipaciones…</translation>
    </message>
</context>
<context>
    <name>vestora::KitBatch</name>
    <message>
        <source>config.txt is a folder, not a file: it is not opened</source>
        <translation>config.txt es una carpeta, no un archivo: no se abre</translation>
    </message>
    <message>
        <source>config.txt is a FIFO (named pipe), not a file: it is not opened</source>
        <translation>config.txt es una FIFO (tubería con nombre), no un archivo: no se abre</translation>
    </message>
    <message>
        <source>config.txt is a device, not a file: it is not opened</source>
        <translation>config.txt es un dispositivo, no un archivo: no se abre</translation>
    </message>
    <message>
        <source>config.txt is a socket, not a file: it is not opened</source>
        <translation>config.txt es un socket, no un archivo: no se abre</translation>
    </message>
    <message>
        <source>config.txt is no regular file, not a file: it is not opened</source>
        <translation>config.txt no es un archivo normal: no se abre</translation>
    </message>
    <message>
        <source>the kit folder leads out of the data folder, to %1</source>
        <translation>la carpeta de equipación sale de la carpeta de datos, a %1</translation>
    </message>
    <message>
        <source>could not open the kit folder: %1</source>
        <translation>no se pudo abrir la carpeta de equipación: %1</translation>
    </message>
    <message>
        <source>could not list the kit folder: %1</source>
        <translation>no se pudo listar la carpeta de equipación: %1</translation>
    </message>
    <message>
        <source>the kit file is named %1; the editor reads and writes only config.txt: rename it to edit the kit</source>
        <translation>el archivo de equipación se llama %1; el editor solo lee y escribe config.txt: cámbiale el nombre para editar la equipación</translation>
    </message>
    <message>
        <source>no config.txt</source>
        <translation>sin config.txt</translation>
    </message>
    <message>
        <source>config.txt is a symbolic link to %1, outside the data folder: it is not read</source>
        <translation>config.txt es un enlace simbólico a %1, fuera de la carpeta de datos: no se lee</translation>
    </message>
    <message>
        <source>could not read config.txt: %1</source>
        <translation>no se pudo leer config.txt: %1</translation>
    </message>
    <message>
        <source>config.txt is no regular file: it is not read</source>
        <translation>config.txt no es un archivo normal: no se lee</translation>
    </message>
    <message>
        <source>config.txt is %1 bytes; kit files over %2 bytes are not read</source>
        <translation>config.txt ocupa %1 bytes; los archivos de equipación de más de %2 bytes no se leen</translation>
    </message>
    <message>
        <source>the new config.txt would be %1 bytes; kit files over %2 bytes are not read</source>
        <translation>el nuevo config.txt ocuparía %1 bytes; los archivos de equipación de más de %2 bytes no se leen</translation>
    </message>
    <message>
        <source>config.txt changed on disk since it was read; it is left as it is</source>
        <translation>config.txt cambió en el disco desde que se leyó; se deja como está</translation>
    </message>
    <message>
        <source>config.txt changed on disk since it was written; it is left as it is</source>
        <translation>config.txt cambió en el disco desde que se escribió; se deja como está</translation>
    </message>
</context>
<context>
    <name>vestora::KitCheck</name>
    <message>
        <source>(previous kit&apos;s value)</source>
        <translation>(valor anterior)</translation>
    </message>
    <message>
        <source>(no selection)</source>
        <translation>(sin selección)</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(vacío)</translation>
    </message>
    <message>
        <source>the file starts with a UTF-8 byte-order mark, which the game may take for part of the first line; the editor skips it and a save drops it</source>
        <translation>el archivo empieza con una marca de orden de bytes UTF-8, que el juego puede tomar por parte de la primera línea; el editor la salta y al guardar se elimina</translation>
    </message>
    <message>
        <source>; a save keeps it, another key to the game</source>
        <translation>; al guardar se conserva, y para el juego es otra clave</translation>
    </message>
    <message>
        <source>%1 is no setting the editor knows; a save keeps it</source>
        <translation>%1 no es ningún ajuste que el editor conozca; al guardar se conserva</translation>
    </message>
    <message>
        <source>%1 is set again after line %2, which the editor reads; a save writes it once</source>
        <translation>%1 se vuelve a dar después de la línea %2, que es la que lee el editor; al guardar se escribe una sola vez</translation>
    </message>
    <message>
        <source>; a save replaces it</source>
        <translation>; al guardar se sustituye</translation>
    </message>
    <message>
        <source>config.txt gives no value: the list shows no selection</source>
        <translation>config.txt no da ningún valor: la lista no muestra ninguna selección</translation>
    </message>
    <message>
        <source>config.txt says %1; colour text is six hexadecimal digits</source>
        <translation>config.txt dice %1; un color se escribe con seis dígitos hexadecimales</translation>
    </message>
    <message>
        <source>; the box shows %1</source>
        <translation>; la casilla muestra %1</translation>
    </message>
    <message>
        <source>: the editor reads line %1</source>
        <translation>: el editor lee la línea %1</translation>
    </message>
    <message>
        <source>: the editor reads %1 from it</source>
        <translation>: el editor lee %1 de ella</translation>
    </message>
</context>
<context>
    <name>vestora::KitCheckList</name>
    <message>
        <source>(the data folder)</source>
        <translation>(la carpeta de datos)</translation>
    </message>
</context>
<context>
    <name>vestora::KitClipboard</name>
    <message>
        <source>1 line ignored</source>
        <translation>1 línea ignorada</translation>
    </message>
    <message>
        <source>%1 lines ignored</source>
        <translation>%1 líneas ignoradas</translation>
    </message>
    <message>
        <source>the %1 values copied</source>
        <translation>copiados los %1 valores</translation>
    </message>
    <message>
        <source>Nothing was pasted: the clipboard&apos;s text is larger than the %1 bytes a kit file may have.</source>
        <translation>No se pegó nada: el texto del portapapeles supera los %1 bytes que puede tener un archivo de equipación.</translation>
    </message>
    <message>
        <source>Paste Kit Values</source>
        <translation>Pegar valores de la equipación</translation>
    </message>
    <message>
        <source>pasted no setting; %1</source>
        <translation>no se pegó ningún ajuste; %1</translation>
    </message>
    <message>
        <source>pasted %1 of %2 settings; %3</source>
        <translation>pegados %1 de %2 ajustes; %3</translation>
    </message>
</context>
<context>
    <name>vestora::KitDocument</name>
    <message>
        <source>(empty)</source>
        <translation>(vacío)</translation>
    </message>
    <message>
        <source>%1 %2 → %3</source>
        <extracomment>An undo step: the field&apos;s caption, its value before and after.</extracomment>
        <translation>%1 %2 → %3</translation>
    </message>
    <message>
        <source>; a save keeps the file&apos;s line as it is unless you change the value</source>
        <translation>; al guardar, la línea del archivo se conserva tal cual salvo que cambies el valor</translation>
    </message>
    <message>
        <source>; a save leaves it out unless you change the value</source>
        <translation>; al guardar se omite salvo que cambies el valor</translation>
    </message>
    <message>
        <source>Data folder %1: select a kit folder in the tree</source>
        <translation>Carpeta de datos %1: elige una carpeta de equipación en el árbol</translation>
    </message>
    <message>
        <source>%1: could not be read; no kit is loaded</source>
        <translation>%1: no se pudo leer; no hay ninguna equipación cargada</translation>
    </message>
    <message>
        <source>%1: could not be read; the fields still show %2</source>
        <translation>%1: no se pudo leer; los campos siguen mostrando %2</translation>
    </message>
    <message>
        <source>Saved %1 at %2</source>
        <translation>Guardado %1 a las %2</translation>
    </message>
    <message>
        <source>; %1 kept as in the file</source>
        <translation>; %1 se conservan como en el archivo</translation>
    </message>
    <message>
        <source>%1 is gone (renamed, moved or deleted): select a kit folder</source>
        <translation>%1 ya no está (renombrada, movida o eliminada): elige una carpeta de equipación</translation>
    </message>
    <message>
        <source>%1: changed, not saved yet</source>
        <translation>%1: cambiada, aún sin guardar</translation>
    </message>
    <message>
        <source>; its changes are not saved</source>
        <translation>; sus cambios no están guardados</translation>
    </message>
</context>
<context>
    <name>vestora::KitField</name>
    <message>
        <source>shirt model</source>
        <translation>modelo camiseta</translation>
    </message>
    <message>
        <source>short model</source>
        <translation>modelo pantalón</translation>
    </message>
    <message>
        <source>Collar</source>
        <translation>Cuello</translation>
    </message>
    <message>
        <source>Short Number X</source>
        <translation>Nº pantalón X</translation>
    </message>
    <message>
        <source>Short Number Y</source>
        <translation>Nº pantalón Y</translation>
    </message>
    <message>
        <source>Short Number Size</source>
        <translation>Tamaño nº pantalón</translation>
    </message>
    <message>
        <source>Back Number Y</source>
        <translation>Dorsal Y</translation>
    </message>
    <message>
        <source>Back Number Size</source>
        <translation>Tamaño dorsal</translation>
    </message>
    <message>
        <source>Back Number Style</source>
        <translation>Estilo dorsal</translation>
    </message>
    <message>
        <source>Front Number X</source>
        <translation>Nº frontal X</translation>
    </message>
    <message>
        <source>Front Number Y</source>
        <translation>Nº frontal Y</translation>
    </message>
    <message>
        <source>Tight</source>
        <translation>Ajustada</translation>
    </message>
    <message>
        <source>Tightness</source>
        <translation>Ajuste</translation>
    </message>
    <message>
        <source>Name Y</source>
        <translation>Nombre Y</translation>
    </message>
    <message>
        <source>Name Size</source>
        <translation>Tamaño nombre</translation>
    </message>
    <message>
        <source>Name Style</source>
        <translation>Estilo nombre</translation>
    </message>
    <message>
        <source>Name Layout</source>
        <translation>Disposición nombre</translation>
    </message>
    <message>
        <source>Icon Type</source>
        <translation>Tipo de escudo</translation>
    </message>
    <message>
        <source>Shirt Color1</source>
        <translation>Color camiseta 1</translation>
    </message>
    <message>
        <source>Shirt Color2</source>
        <translation>Color camiseta 2</translation>
    </message>
    <message>
        <source>Shirt Color3</source>
        <translation>Color camiseta 3</translation>
    </message>
    <message>
        <source>Short Color</source>
        <translation>Color pantalón</translation>
    </message>
    <message>
        <source>Socks Color</source>
        <translation>Color medias</translation>
    </message>
    <message>
        <source>Team Color1</source>
        <translation>Color equipo 1</translation>
    </message>
    <message>
        <source>Team Color2</source>
        <translation>Color equipo 2</translation>
    </message>
</context>
<context>
    <name>vestora::KitLoader</name>
    <message>
        <source>%1 was not loaded: it leads to %2, outside the data folder %3.</source>
        <translation>No se cargó %1: lleva a %2, fuera de la carpeta de datos %3.</translation>
    </message>
    <message>
        <source>Could not list the kit folder %1: %2</source>
        <translation>No se pudo listar la carpeta de equipación %1: %2</translation>
    </message>
    <message>
        <source>no config.txt; values kept from the last kit read</source>
        <translation>sin config.txt; se conservan los valores de la última equipación leída</translation>
    </message>
    <message>
        <source>holds %1, and the editor reads only config.txt; values kept from the last kit read</source>
        <translation>contiene %1, y el editor solo lee config.txt; se conservan los valores de la última equipación leída</translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation>No se pudo leer %1: %2</translation>
    </message>
    <message>
        <source>config.txt holds no setting; values kept from the last kit read</source>
        <translation>config.txt no contiene ningún ajuste; se conservan los valores de la última equipación leída</translation>
    </message>
    <message>
        <source>a team folder, not a kit: choose one of its kits</source>
        <translation>una carpeta de equipo, no una equipación: elige una de sus equipaciones</translation>
    </message>
    <message>
        <source>beside it is %1, which Windows and the game may read instead; %2</source>
        <translation>a su lado está %1, que Windows y el juego pueden leer en su lugar; %2</translation>
    </message>
</context>
<context>
    <name>vestora::KitPreview</name>
    <message>
        <source>shirt</source>
        <translation>camiseta</translation>
    </message>
    <message>
        <source>stripes</source>
        <translation>rayas</translation>
    </message>
    <message>
        <source>collar and trim</source>
        <translation>cuello y ribetes</translation>
    </message>
    <message>
        <source>shorts</source>
        <translation>pantalón</translation>
    </message>
    <message>
        <source>socks</source>
        <translation>medias</translation>
    </message>
    <message>
        <source>team colour 1</source>
        <translation>color del equipo 1</translation>
    </message>
    <message>
        <source>team colour 2</source>
        <translation>color del equipo 2</translation>
    </message>
    <message>
        <source>Kit preview</source>
        <translation>Vista previa de la equipación</translation>
    </message>
    <message>
        <source>no colour</source>
        <translation>sin color</translation>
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
        <translation>%1 cambió en el disco desde que se cargó.</translation>
    </message>
    <message>
        <source>Overwrite replaces it with the values shown; Reload shows the file&apos;s values and drops your changes.</source>
        <translation>Sobrescribir lo sustituye por los valores mostrados; Recargar muestra los valores del archivo y descarta tus cambios.</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Sobrescribir</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recargar</translation>
    </message>
    <message>
        <source>Nothing was saved: no kit folder is selected. Select a kit folder in the folder tree first.</source>
        <translation>No se guardó nada: no hay ninguna carpeta de equipación seleccionada. Elige antes una carpeta de equipación en el árbol de carpetas.</translation>
    </message>
    <message>
        <source>Nothing was saved: %1 is a team folder, not a kit. Choose one of its kits in the folder tree.</source>
        <translation>No se guardó nada: %1 es una carpeta de equipo, no una equipación. Elige una de sus equipaciones en el árbol de carpetas.</translation>
    </message>
    <message>
        <source>Nothing was saved to %1: the kit folder %2 is gone (renamed, moved or deleted). Select a kit folder in the folder tree.</source>
        <translation>No se guardó nada en %1: la carpeta de equipación %2 ya no está (renombrada, movida o eliminada). Elige una carpeta de equipación en el árbol de carpetas.</translation>
    </message>
    <message>
        <source>Nothing was saved to %1: %2 is no longer the folder that was loaded (it was replaced or moved, or a link now stands on its way). Select the kit again in the folder tree.</source>
        <translation>No se guardó nada en %1: %2 ya no es la carpeta que se cargó (se sustituyó o se movió, o ahora hay un enlace en su camino). Elige de nuevo la equipación en el árbol de carpetas.</translation>
    </message>
    <message>
        <source>Nothing was saved: this kit folder holds %1, which Windows and the game take for %2. The editor reads and writes only %2: rename the file to %2 to edit this kit.</source>
        <translation>No se guardó nada: esta carpeta de equipación contiene %1, que Windows y el juego toman por %2. El editor solo lee y escribe %2: cambia el nombre del archivo a %2 para editar esta equipación.</translation>
    </message>
    <message>
        <source>Nothing was saved: could not read the save template %1: %2</source>
        <translation>No se guardó nada: no se pudo leer la plantilla de guardado %1: %2</translation>
    </message>
    <message>
        <source>Nothing was saved: could not read %1 to keep its other lines: %2</source>
        <translation>No se guardó nada: no se pudo leer %1 para conservar sus demás líneas: %2</translation>
    </message>
    <message>
        <source>%1 has a config.txt with no setting. Fill it with the values shown?</source>
        <translation>%1 tiene un config.txt sin ningún ajuste. ¿Rellenarlo con los valores mostrados?</translation>
    </message>
    <message>
        <source>%1 has no config.txt. Create it with the values shown?</source>
        <translation>%1 no tiene config.txt. ¿Crearlo con los valores mostrados?</translation>
    </message>
    <message>
        <source>Nothing was saved: the save template %1 holds no setting.</source>
        <translation>No se guardó nada: la plantilla de guardado %1 no contiene ningún ajuste.</translation>
    </message>
    <message>
        <source>Nothing was saved to %1: it would be %2 bytes, more than the %3 bytes a kit file may have.</source>
        <translation>No se guardó nada en %1: ocuparía %2 bytes, más de los %3 bytes que puede tener un archivo de equipación.</translation>
    </message>
</context>
<context>
    <name>vestora::LoadReport</name>
    <message>
        <source>config.txt says %1; this list goes from 0 to %2</source>
        <translation>config.txt dice %1; esta lista va de 0 a %2</translation>
    </message>
    <message>
        <source>: value kept from the previous kit</source>
        <translation>: se conserva el valor de la equipación anterior</translation>
    </message>
    <message>
        <source>config.txt&apos;s line %1, %2, is not written as &quot;%3 = %4&quot;</source>
        <extracomment>%1 is a line number, %2 that line quoted, %3 = %4 the key and value as they should be written.</extracomment>
        <translation>la línea %1 de config.txt, %2, no está escrita como &quot;%3 = %4&quot;</translation>
    </message>
    <message>
        <source>not in this kit&apos;s config.txt</source>
        <translation>no está en el config.txt de esta equipación</translation>
    </message>
    <message>
        <source>config.txt says %1</source>
        <translation>config.txt dice %1</translation>
    </message>
    <message>
        <source>config.txt gives no value</source>
        <translation>config.txt no da ningún valor</translation>
    </message>
    <message>
        <source>: the list shows %1</source>
        <translation>: la lista muestra %1</translation>
    </message>
    <message>
        <source>: the box shows %1</source>
        <translation>: la casilla muestra %1</translation>
    </message>
    <message>
        <source>; the box shows %1</source>
        <translation>; la casilla muestra %1</translation>
    </message>
    <message>
        <source>%1 of %2 settings read whole</source>
        <translation>%1 de %2 ajustes leídos enteros</translation>
    </message>
    <message>
        <source>%1 beyond its list</source>
        <translation>%1 fuera de su lista</translation>
    </message>
    <message>
        <source>%1 beyond their lists</source>
        <translation>%1 fuera de sus listas</translation>
    </message>
    <message>
        <source>%1 missing (kept from before)</source>
        <translation>%1 ausentes (se conservan)</translation>
    </message>
    <message>
        <source>%1 missing</source>
        <translation>%1 ausentes</translation>
    </message>
    <message>
        <source>%1 not written as key = value</source>
        <translation>%1 no escritos como clave = valor</translation>
    </message>
    <message>
        <source>%1 without a value</source>
        <translation>%1 sin valor</translation>
    </message>
    <message>
        <source>%1 read in part</source>
        <translation>%1 leídos en parte</translation>
    </message>
    <message>
        <source>; %1 kept from before</source>
        <translation>; %1 conservados de antes</translation>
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
        <translation>no leída: %1</translation>
    </message>
    <message>
        <source>not a picture that can be read (%1)</source>
        <translation>no es una imagen legible (%1)</translation>
    </message>
    <message>
        <source>too large to show (%1 x %2 pixels)</source>
        <translation>demasiado grande para mostrarla (%1 x %2 píxeles)</translation>
    </message>
</context>
<context>
    <name>vestora::PictureStrip</name>
    <message>
        <source>Kit pictures</source>
        <translation>Imágenes de la equipación</translation>
    </message>
    <message>
        <source>Kit preview</source>
        <translation>Vista previa de la equipación</translation>
    </message>
</context>
<context>
    <name>vestora::RecentFoldersMenu</name>
    <message>
        <source>%1 is not there</source>
        <translation>%1 no está</translation>
    </message>
    <message>
        <source>(none yet)</source>
        <translation>(ninguna aún)</translation>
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
        <translation>¿Guardar los cambios en %1?</translation>
    </message>
    <message>
        <source>If you don&apos;t save, your changes to this kit will be lost.</source>
        <translation>Si no guardas, se perderán tus cambios en esta equipación.</translation>
    </message>
</context>
<context>
    <name>vestora::UnshownFolders</name>
    <message>
        <source>holds a folder whose name is not valid UTF-8</source>
        <translation>contiene una carpeta cuyo nombre no es UTF-8 válido</translation>
    </message>
    <message>
        <source>holds %1 folders whose names are not valid UTF-8</source>
        <translation>contiene %1 carpetas cuyos nombres no son UTF-8 válido</translation>
    </message>
    <message>
        <source>%1 %2, which the tree cannot show or open: %3. Rename them to edit their kits.</source>
        <translation>%1 %2, que el árbol no puede mostrar ni abrir: %3. Cámbiales el nombre para editar sus equipaciones.</translation>
    </message>
</context>
<context>
    <name>vestora::UpdateCheck</name>
    <message>
        <source>Could not reach %1</source>
        <translation>No se pudo conectar con %1</translation>
    </message>
</context>
<context>
    <name>vestora::UrlOpener</name>
    <message>
        <source>Could not write to %1: no mail program opened the address (%2). Write to %1 from the mail program or web mail you use.</source>
        <translation>No se pudo escribir a %1: ningún programa de correo abrió la dirección (%2). Escribe a %1 desde el programa de correo o el correo web que uses.</translation>
    </message>
    <message>
        <source>Could not open %1: %2.</source>
        <translation>No se pudo abrir %1: %2.</translation>
    </message>
</context>
</TS>
