<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source> About Dialtaly...</source>
        <translation> Informazioni su Dialtaly...</translation>
    </message>
    <message>
        <source>Written by the Dialtaly team</source>
        <translation>Scritto dal team di Dialtaly</translation>
    </message>
    <message>
        <source>Distributed by Dialtaly Software</source>
        <translation>Distribuito da Dialtaly Software</translation>
    </message>
    <message>
        <source>Free to use and to pass on. Figures are estimates: your telephone bill is the final word.</source>
        <translation>Libero da usare e da distribuire. Gli importi sono stime: fa fede la bolletta telefonica.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Dialtaly icon</source>
        <translation>Icona di Dialtaly</translation>
    </message>
</context>
<context>
    <name>AccessLog</name>
    <message>
        <source> The program quit unexpectedly <byte value="xd"/>
 last time without saving the <byte value="xd"/>
 access log. Do you want to <byte value="xd"/>
 save it now?<byte value="xd"/>
</source>
        <translation> L&apos;ultima volta il programma si è <byte value="xd"/>
 chiuso inaspettatamente senza <byte value="xd"/>
 salvare il registro. Vuoi <byte value="xd"/>
 salvarlo adesso?<byte value="xd"/>
</translation>
    </message>
    <message>
        <source> The call could not be added to the <byte value="xd"/>
 access log last time, so it was kept. <byte value="xd"/>
 Do you want to add it now?<byte value="xd"/>
</source>
        <translation> L&apos;ultima volta non è stato possibile <byte value="xd"/>
 aggiungere la chiamata al registro, <byte value="xd"/>
 perciò è stata conservata. <byte value="xd"/>
 Vuoi aggiungerla adesso?<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>The call in progress could not be saved to &quot;%1&quot;:
%2

If Dialtaly stops unexpectedly, this call cannot be recovered. Saving is tried again at every autosave.</source>
        <translation>Non è stato possibile salvare la chiamata in corso in &quot;%1&quot;:
%2

Se Dialtaly si chiude inaspettatamente, questa chiamata andrà persa. Il salvataggio viene ritentato a ogni salvataggio automatico.</translation>
    </message>
    <message>
        <source>The stopped call could not be saved to &quot;%1&quot;:
%2

If Dialtaly stops before the call is recorded, it is lost.</source>
        <translation>Non è stato possibile salvare la chiamata terminata in &quot;%1&quot;:
%2

Se Dialtaly si chiude prima che sia registrata, andrà persa.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, left by an earlier call, could not be settled: %2</source>
        <translation>Non è stato possibile sistemare &quot;%1&quot;, lasciato da una chiamata precedente: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be written: %2</source>
        <translation>Non è stato possibile scrivere &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be renamed to &quot;%2&quot;: %3</source>
        <translation>Non è stato possibile rinominare &quot;%1&quot; in &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>The call was added to the access log, but &quot;%1&quot; could not be removed:
%2</source>
        <translation>La chiamata è stata aggiunta al registro, ma non è stato possibile rimuovere &quot;%1&quot;:
%2</translation>
    </message>
    <message>
        <source>The call was added to the access log, but an earlier copy of it in &quot;%1&quot; could not be removed:
%2

Answer No when Dialtaly offers it at its next start.</source>
        <translation>La chiamata è stata aggiunta al registro, ma non è stato possibile rimuoverne una copia precedente in &quot;%1&quot;:
%2

Rispondi No quando Dialtaly la proporrà al prossimo avvio.</translation>
    </message>
    <message>
        <source>The call could not be added to the access log &quot;%1&quot;:
%2

</source>
        <translation>Non è stato possibile aggiungere la chiamata al registro &quot;%1&quot;:
%2

</translation>
    </message>
    <message>
        <source>It could not be kept in &quot;%1&quot; either, so it is not recorded.</source>
        <translation>Non è stato possibile conservarla nemmeno in &quot;%1&quot;, quindi non è registrata.</translation>
    </message>
    <message>
        <source>It is kept in &quot;%1&quot; and will be offered again when Dialtaly next starts.</source>
        <translation>È conservata in &quot;%1&quot; e verrà riproposta al prossimo avvio di Dialtaly.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be removed:
%2

Dialtaly will offer to record this call at its next start.</source>
        <translation>Non è stato possibile rimuovere &quot;%1&quot;:
%2

Dialtaly proporrà di registrare questa chiamata al prossimo avvio.</translation>
    </message>
    <message>
        <source>Record this call?</source>
        <translation>Registrare la chiamata?</translation>
    </message>
    <message>
        <source> Do you want to add this 
<byte value="xd"/> call to the access log? </source>
        <translation> Vuoi aggiungere questa 
<byte value="xd"/> chiamata al registro? </translation>
    </message>
    <message>
        <source>&quot;%1&quot;, which holds a call that was not recorded, could not be read:
%2

The file is left in place.</source>
        <translation>Non è stato possibile leggere &quot;%1&quot;, che contiene una chiamata non registrata:
%2

Il file resta dov&apos;è.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was left by a call that was not recorded, but it is damaged and holds no call to add to the access log.

</source>
        <translation>&quot;%1&quot; è stato lasciato da una chiamata non registrata, ma è danneggiato e non contiene alcuna chiamata da aggiungere al registro.

</translation>
    </message>
    <message>
        <source>The file has been removed.</source>
        <translation>Il file è stato rimosso.</translation>
    </message>
    <message>
        <source>It could not be removed:
%1</source>
        <translation>Non è stato possibile rimuoverlo:
%1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be removed:
%2</source>
        <translation>Non è stato possibile rimuovere &quot;%1&quot;:
%2</translation>
    </message>
    <message>
        <source>it holds no call</source>
        <translation>non contiene alcuna chiamata</translation>
    </message>
    <message>
        <source>it could not be moved aside</source>
        <translation>non è stato possibile spostarlo da parte</translation>
    </message>
    <message>
        <source>It could not be kept either, so it is not recorded.</source>
        <translation>Non è stato possibile nemmeno conservarla, quindi non è registrata.</translation>
    </message>
    <message>
        <source>The call that was being added to the access log &quot;%1&quot; when Dialtaly stopped could not be finished:
%2

It is kept in &quot;%3&quot;, and Dialtaly tries again at its next start.</source>
        <translation>Non è stato possibile completare la chiamata che si stava aggiungendo al registro &quot;%1&quot; quando Dialtaly si è chiuso:
%2

È conservata in &quot;%3&quot; e Dialtaly riproverà al prossimo avvio.</translation>
    </message>
    <message>
        <source> The call started on %1 at %2, <byte value="xd"/>
 lasted %3 and cost %4.<byte value="xd"/>
</source>
        <translation> La chiamata è iniziata %1 alle %2, <byte value="xd"/>
 è durata %3 ed è costata %4.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a call that Dialtaly kept: %2.

It is not offered for the access log, and the file is left as it is.</source>
        <translation>«%1» non è una chiamata conservata da Dialtaly: %2.

Non viene proposta per il registro e il file resta com&apos;è.</translation>
    </message>
    <message>
        <source>it holds more than one call, as an access log does</source>
        <translation>contiene più di una chiamata, come un registro</translation>
    </message>
    <message>
        <source>The call was added to the access log, but the bytes it moved could not be written to &quot;%1&quot;:
%2</source>
        <translation>La chiamata è stata aggiunta al registro, ma non è stato possibile scrivere in &quot;%1&quot; i byte che ha trasferito:
%2</translation>
    </message>
</context>
<context>
    <name>Budget</name>
    <message>
        <source>The budget file &quot;%1&quot; cannot be used:
%2

The budget is taken as %3 until a new one is set with Edit &gt; Budget.</source>
        <translation>Il file del budget &quot;%1&quot; non è utilizzabile:
%2

Il budget è considerato %3 finché non ne viene impostato uno nuovo con Modifica &gt; Budget.</translation>
    </message>
    <message>
        <source>it does not begin with a number</source>
        <translation>non inizia con un numero</translation>
    </message>
    <message>
        <source>it holds %1, and a budget is more than 0 and at most %2</source>
        <translation>contiene %1, ma un budget è maggiore di 0 e al massimo %2</translation>
    </message>
    <message>
        <source>Budget  (%1)</source>
        <translation>Budget  (%1)</translation>
    </message>
</context>
<context>
    <name>BudgetAlertLine</name>
    <message>
        <source>Dismiss</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>CallMeter</name>
    <message>
        <source>Call costs%1p a minute</source>
        <extracomment>%1 is the rate in pence with a blank before it (&quot; 1.65&quot;): &quot;Call costs 1.65p a minute&quot;.</extracomment>
        <translation>Tariffa:%1 cent. al minuto</translation>
    </message>
</context>
<context>
    <name>CallSession</name>
    <message>
        <source>The settings file &quot;%1&quot; could not be used: %2.</source>
        <translation>Il file delle impostazioni &quot;%1&quot; non è utilizzabile: %2.</translation>
    </message>
    <message>
        <source>Your clock and update settings could not be saved to &quot;%1&quot;: %2.</source>
        <translation>Non è stato possibile salvare le impostazioni di orologio e aggiornamento in &quot;%1&quot;: %2.</translation>
    </message>
</context>
<context>
    <name>CallTray</name>
    <message>
        <source>&amp;Start timer</source>
        <translation>&amp;Avvia timer</translation>
    </message>
    <message>
        <source>S&amp;top timer</source>
        <translation>&amp;Ferma timer</translation>
    </message>
    <message>
        <source>S&amp;how Dialtaly</source>
        <translation>&amp;Mostra Dialtaly</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
</context>
<context>
    <name>Charges</name>
    <message>
        <source> Telephone Charges</source>
        <translation> Tariffe telefoniche</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lunedì</translation>
    </message>
    <message>
        <source>Starting at 0000am (midnight), enter the start time and cost per minute of the telephone call for each period.</source>
        <translation>A partire dalle 0000 (mezzanotte), inserisci per ogni fascia l&apos;ora di inizio e il costo al minuto della telefonata.</translation>
    </message>
    <message>
        <source>Telephone charges</source>
        <translation>Tariffe telefoniche</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Ora di inizio</translation>
    </message>
    <message>
        <source>Pence per minute</source>
        <translation>Centesimi al minuto</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Inizio:</translation>
    </message>
    <message>
        <source>Cost:</source>
        <translation>Costo:</translation>
    </message>
    <message>
        <source> Minimum cost of a call:</source>
        <translation> Costo minimo:</translation>
    </message>
    <message>
        <source>pence</source>
        <translation>centesimi</translation>
    </message>
    <message>
        <source>&amp;Next Day</source>
        <translation>&amp;Successivo</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;iuto</translation>
    </message>
    <message>
        <source>In the Start Time column, enter 0000 (that&apos;s 00:00am) and the cost of a call in pence per minute. If the rate changes during the day, then enter the time at which it changes and the new cost. Always enter times using a 24-hour clock, so 8am is 0800 and 6.30pm is 1830.</source>
        <translation>Nella colonna Ora di inizio inserisci 0000 (cioè mezzanotte) e il costo della chiamata in centesimi al minuto. Se la tariffa cambia durante il giorno, inserisci l&apos;ora in cui cambia e il nuovo costo. Le ore si scrivono sempre nel formato 24 ore: le 8 sono 0800 e le 18.30 sono 1830.</translation>
    </message>
    <message>
        <source>For instance, during weekdays, BT charges %1p per minute between 8am and 6pm. Outside these hours it costs %2p per minute. Here&apos;s what you should enter:</source>
        <translation>Ad esempio, nei giorni feriali il tuo gestore addebita %1 cent. al minuto dalle 8 alle 18 e %2 cent. al minuto nelle altre ore. Ecco cosa inserire:</translation>
    </message>
    <message>
        <source>Start: 0000                          Cost: %1
Start: 0800                          Cost: %2
Start: 1800                          Cost: %1</source>
        <extracomment>The boxes&apos; two captions in front of what to type, as in the boxes above.</extracomment>
        <translation>Inizio: 0000                         Costo: %1
Inizio: 0800                         Costo: %2
Inizio: 1800                         Costo: %1</translation>
    </message>
    <message>
        <source>At weekends there is just one rate all day, so it is simply:</source>
        <translation>Nel fine settimana vale una sola tariffa per tutto il giorno, quindi basta:</translation>
    </message>
    <message>
        <source>Start: 0000                          Cost: %1</source>
        <translation>Inizio: 0000                         Costo: %1</translation>
    </message>
    <message>
        <source>Enter pence per minute from 0 to %1, such as %2</source>
        <translation>Inserisci i centesimi al minuto da 0 a %1, ad esempio %2</translation>
    </message>
    <message>
        <source>Enter a time of day as four figures, 0000 to 2359, such as 0800 or 1830</source>
        <translation>Inserisci un&apos;ora di quattro cifre, da 0000 a 2359, ad esempio 0800 o 1830</translation>
    </message>
    <message>
        <source>Enter pence from 0 to %1, such as 5 or %2</source>
        <translation>Inserisci i centesimi da 0 a %1, ad esempio 5 o %2</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domenica</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Martedì</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mercoledì</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Giovedì</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Venerdì</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sabato</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Fine</translation>
    </message>
    <message>
        <source>Telephone charges not saved</source>
        <translation>Tariffe telefoniche non salvate</translation>
    </message>
    <message>
        <source>The telephone charges could not be saved to &quot;%1&quot;: %2.

The file is unchanged. Press &quot;Done&quot; to try again, or &quot;Cancel&quot; to leave the charges as they were.</source>
        <translation>Non è stato possibile salvare le tariffe telefoniche in &quot;%1&quot;: %2.

Il file non è cambiato. Premi &quot;Fine&quot; per riprovare o &quot;Annulla&quot; per lasciare le tariffe com&apos;erano.</translation>
    </message>
    <message>
        <source>Minimum cost of a call in pence</source>
        <translation>Costo minimo di una chiamata in centesimi</translation>
    </message>
    <message>
        <source>%1, start time of rate %2</source>
        <translation>%1, ora d’inizio della tariffa %2</translation>
    </message>
    <message>
        <source>%1, pence per minute of rate %2</source>
        <translation>%1, centesimi al minuto della tariffa %2</translation>
    </message>
    <message>
        <source>%1, pence per minute from %2</source>
        <translation>%1, centesimi al minuto dalle %2</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 di %2</translation>
    </message>
    <message>
        <source>the minimum cost of a call</source>
        <translation>costo minimo</translation>
    </message>
    <message>
        <source>Your changes are not saved yet: %1.

Keep saves them now and leaves the other days as they were. Discard leaves the telephone charges as they were. Go back returns to the editor.</source>
        <extracomment>%1 lists what was changed: day names, and perhaps the minimum cost, with commas.</extracomment>
        <translation>Le modifiche non sono ancora salvate: %1.

&quot;Mantieni&quot; le salva ora e lascia gli altri giorni come erano. &quot;Scarta&quot; lascia le tariffe telefoniche come erano. &quot;Torna indietro&quot; riporta all&apos;editor.</translation>
    </message>
    <message>
        <source>Keep the changes?</source>
        <translation>Mantenere le modifiche?</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostra questo aiuto ed esce.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostra la versione ed esce.</translation>
    </message>
    <message>
        <source>Print this month&apos;s figures as the &quot;This month&quot; panel shows them, and the running call, then exit. Writes nothing.</source>
        <translation>Stampa i dati di questo mese come li mostra il riquadro «Questo mese», e la chiamata in corso, poi esce. Non scrive nulla.</translation>
    </message>
    <message>
        <source>With --status: print the figures as JSON, with plain numbers (amounts in the currency&apos;s units, times in seconds).</source>
        <translation>Con --status: stampa i dati in JSON, come semplici numeri (importi nell’unità della valuta, tempi in secondi).</translation>
    </message>
    <message>
        <source>Start a call in the copy running on the data folder; with none running, start Dialtaly and the call.</source>
        <translation>Avvia una chiamata nella copia in esecuzione sulla cartella dei dati; se non ce n’è nessuna, avvia Dialtaly e la chiamata.</translation>
    </message>
    <message>
        <source>Stop the call in the copy running on the data folder, which then asks whether to record it.</source>
        <translation>Ferma la chiamata nella copia in esecuzione sulla cartella dei dati, che poi chiede se registrarla.</translation>
    </message>
    <message>
        <source>Start the call in the copy running on the data folder, or stop it if one runs.</source>
        <translation>Avvia la chiamata nella copia in esecuzione sulla cartella dei dati, o la ferma se è in corso.</translation>
    </message>
    <message>
        <source>Keep and read the access logs, tariffs and settings in DIR instead of the folder Dialtaly chooses.</source>
        <translation>Tiene e legge i registri delle connessioni, le tariffe e le impostazioni in CARTELLA invece che nella cartella scelta da Dialtaly.</translation>
    </message>
    <message>
        <source>DIR</source>
        <translation>CARTELLA</translation>
    </message>
    <message>
        <source>Dialtaly times your calls online and works out what they cost, by your telephone tariff and your ISP&apos;s plan, against a monthly budget. Without options it opens its window.</source>
        <translation>Dialtaly misura la durata delle tue chiamate in rete e ne calcola il costo secondo la tariffa telefonica e il piano del provider, rispetto a un budget mensile. Senza opzioni apre la sua finestra.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argomento inatteso «%1».</translation>
    </message>
    <message>
        <source>%1 and %2 cannot go together.</source>
        <translation>%1 e %2 non possono andare insieme.</translation>
    </message>
    <message>
        <source>--json goes with --status.</source>
        <translation>--json va usato con --status.</translation>
    </message>
    <message>
        <source>--data-dir needs a folder.</source>
        <translation>--data-dir richiede una cartella.</translation>
    </message>
    <message>
        <source>Dialtaly is not running with its files in &quot;%1&quot;.</source>
        <translation>Dialtaly non è in esecuzione con i suoi file in «%1».</translation>
    </message>
    <message>
        <source>Dialtaly seems to be running here but does not answer (its files are in &quot;%1&quot;).</source>
        <translation>Dialtaly sembra in esecuzione qui ma non risponde (i suoi file sono in &quot;%1&quot;).</translation>
    </message>
    <message>
        <source>The copy of Dialtaly running with its files in &quot;%1&quot; does not take this request.</source>
        <translation>La copia di Dialtaly in esecuzione con i suoi file in «%1» non accetta questa richiesta.</translation>
    </message>
    <message>
        <source>The call is started.</source>
        <translation>La chiamata è avviata.</translation>
    </message>
    <message>
        <source>The call is stopped; Dialtaly asks whether to record it.</source>
        <translation>La chiamata è ferma; Dialtaly chiede se registrarla.</translation>
    </message>
    <message>
        <source>A call is running already.</source>
        <translation>Una chiamata è già in corso.</translation>
    </message>
    <message>
        <source>No call is running.</source>
        <translation>Nessuna chiamata in corso.</translation>
    </message>
    <message>
        <source>Dialtaly waits for an answer in one of its windows; the call is left as it is.</source>
        <translation>Dialtaly attende una risposta in una delle sue finestre; la chiamata resta com’è.</translation>
    </message>
    <message>
        <source>There is no folder &quot;%1&quot;.</source>
        <translation>Non esiste la cartella «%1».</translation>
    </message>
</context>
<context>
    <name>CompareTariffs</name>
    <message>
        <source>Compare tariffs</source>
        <translation>Confronta tariffe</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mese</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Chiamate</translation>
    </message>
    <message>
        <source>Time online</source>
        <translation>Tempo online</translation>
    </message>
    <message>
        <source>Telephone as recorded</source>
        <translation>Telefono registrato</translation>
    </message>
    <message>
        <source>Telephone now</source>
        <translation>Telefono attuale</translation>
    </message>
    <message>
        <source>ISP now</source>
        <translation>Provider attuale</translation>
    </message>
    <message>
        <source>Total now</source>
        <translation>Totale attuale</translation>
    </message>
    <message>
        <source>Telephone alternative</source>
        <translation>Telefono alternativo</translation>
    </message>
    <message>
        <source>ISP alternative</source>
        <translation>Provider alternativo</translation>
    </message>
    <message>
        <source>Total alternative</source>
        <translation>Totale alternativo</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Differenza</translation>
    </message>
    <message>
        <source>Costs of the last twelve months on both offers</source>
        <translation>Costi degli ultimi dodici mesi con le due offerte</translation>
    </message>
    <message>
        <source>Monthly totals on both offers</source>
        <translation>Totali mensili con le due offerte</translation>
    </message>
    <message>
        <source>&amp;Telephone tariff...</source>
        <translation>&amp;Tariffa telefonica...</translation>
    </message>
    <message>
        <source>&amp;ISP plan...</source>
        <translation>&amp;Piano del provider...</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>C&amp;opia</translation>
    </message>
    <message>
        <source>&amp;Save as PNG...</source>
        <translation>&amp;Salva come PNG...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>

Its month shows no calls.</source>
        <translation>

Il suo mese non mostra chiamate.</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Anno</translation>
    </message>
    <message>
        <source>Total a month</source>
        <translation>Totale al mese</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Attuale</translation>
    </message>
    <message>
        <source>Alternative</source>
        <translation>Alternativa</translation>
    </message>
    <message>
        <source>Both compared telephone columns are priced afresh from each call&apos;s start and length, each second at the rate in force then; &quot;as recorded&quot; is what the meter recorded, which can differ by a few pence around a change of rate.</source>
        <translation>Le due colonne del telefono confrontate sono ricalcolate dall&apos;inizio e dalla durata di ogni chiamata, ogni secondo alla tariffa allora in vigore; &quot;registrato&quot; è ciò che ha registrato il contatore, che può differire di pochi centesimi attorno a un cambio di tariffa.</translation>
    </message>
    <message>
        <source> %1 log line could not be read as a call and is left out.</source>
        <translation> %1 riga del registro non è leggibile come chiamata ed è esclusa.</translation>
    </message>
    <message>
        <source> %1 log lines could not be read as a call and are left out.</source>
        <translation> %1 righe del registro non sono leggibili come chiamate e sono escluse.</translation>
    </message>
    <message>
        <source>the one in use</source>
        <translation>quello in uso</translation>
    </message>
    <message>
        <source>Alternative telephone tariff: %1
Alternative ISP plan: %2</source>
        <translation>Tariffa telefonica alternativa: %1
Piano del provider alternativo: %2</translation>
    </message>
    <message>
        <source>Choose a telephone tariff</source>
        <translation>Scegli una tariffa telefonica</translation>
    </message>
    <message>
        <source>Telephone tariffs (*.txt);;All files (*)</source>
        <translation>Tariffe telefoniche (*.txt);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Choose an ISP plan</source>
        <translation>Scegli un piano del provider</translation>
    </message>
    <message>
        <source>ISP plans (*.txt);;All files (*)</source>
        <translation>Piani del provider (*.txt);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Working out the figures...</source>
        <translation>Calcolo delle cifre in corso...</translation>
    </message>
    <message>
        <source>A pair of bars for each month: its total on the offer in use and on the alternative.</source>
        <translation>Due barre per ogni mese: il suo totale con l&apos;offerta in uso e con l&apos;alternativa.</translation>
    </message>
    <message>
        <source>Data used</source>
        <translation>Dati usati</translation>
    </message>
    <message>
        <source>Data now</source>
        <translation>Dati attuali</translation>
    </message>
    <message>
        <source>Data alternative</source>
        <translation>Dati alternativi</translation>
    </message>
    <message>
        <source>Alternative data charges: %1</source>
        <translation>Costi dei dati alternativi: %1</translation>
    </message>
    <message>
        <source>Choose data charges</source>
        <translation>Scegli i costi dei dati</translation>
    </message>
    <message>
        <source>Data charges (*.txt);;All files (*)</source>
        <translation>Costi dei dati (*.txt);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>&amp;Data charges...</source>
        <translation>Costi dei &amp;dati...</translation>
    </message>
    <message>
        <source>Alternative data charges</source>
        <translation>Costi dei dati alternativi</translation>
    </message>
</context>
<context>
    <name>DataCharges</name>
    <message>
        <source> Data Charges</source>
        <translation> Costi dei dati</translation>
    </message>
    <message>
        <source>Data Charges</source>
        <translation>Costi dei dati</translation>
    </message>
    <message>
        <source>Cha&amp;rge for the data each call moves</source>
        <translation>A&amp;ddebita i dati di ogni chiamata</translation>
    </message>
    <message>
        <source>Price by time of day</source>
        <translation>Prezzo per fascia oraria</translation>
    </message>
    <message>
        <source>&amp;Day:</source>
        <translation>&amp;Giorno:</translation>
    </message>
    <message>
        <source>Pence per unit</source>
        <translation>Centesimi per unità</translation>
    </message>
    <message>
        <source>Units and allowance</source>
        <translation>Unità e volume incluso</translation>
    </message>
    <message>
        <source>MB (%1 bytes)</source>
        <translation>MB (%1 byte)</translation>
    </message>
    <message>
        <source>MiB (%1 bytes)</source>
        <translation>MiB (%1 byte)</translation>
    </message>
    <message>
        <source>&amp;Unit:</source>
        <translation>&amp;Unità:</translation>
    </message>
    <message>
        <source>&amp;Block a call is rounded up to:</source>
        <translation>&amp;Blocco di arrotondamento:</translation>
    </message>
    <message>
        <source>Allowance a month, in units</source>
        <translation>Volume incluso al mese, in unità</translation>
    </message>
    <message>
        <source>&amp;Allowance a month, in units:</source>
        <translation>&amp;Volume incluso al mese (unità):</translation>
    </message>
    <message>
        <source>Price over the allowance, in pence per unit</source>
        <translation>Prezzo oltre il volume incluso, in centesimi per unità</translation>
    </message>
    <message>
        <source>Price o&amp;ver it, pence per unit:</source>
        <translation>&amp;Prezzo oltre, centesimi per unità:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;iuto</translation>
    </message>
    <message>
        <source>Dialtaly counts the bytes each call moves on its connection, as your provider does, other programs&apos; traffic included. Switched on, their price is added to the call&apos;s and the month&apos;s costs.</source>
        <translation>Dialtaly conta i byte che ogni chiamata trasferisce sulla sua connessione, come fa il provider, compreso il traffico degli altri programmi. Se attivato, il loro prezzo si aggiunge ai costi della chiamata e del mese.</translation>
    </message>
    <message>
        <source>For each day, enter the start time of each band (0800 for 8 am) and its price per unit; a price of 0 makes a free band, such as free night hours. A call that runs over a start time pays each part at its own price.</source>
        <translation>Per ogni giorno, inserite l&apos;ora d&apos;inizio di ogni fascia (0800 per le 8) e il suo prezzo per unità; un prezzo di 0 rende la fascia gratuita, come le ore notturne gratuite. Una chiamata che supera un&apos;ora d&apos;inizio paga ogni parte al suo prezzo.</translation>
    </message>
    <message>
        <source>A call&apos;s bytes are rounded up to the block. An allowance the plan includes each month is used by the calls in their order; bytes over it pay the price over it, and bytes in a free band use none of it. With no allowance, the bands&apos; prices apply.</source>
        <translation>I byte di una chiamata sono arrotondati per eccesso al blocco. Il volume incluso ogni mese nel piano è usato dalle chiamate nel loro ordine; i byte oltre pagano il prezzo oltre, e quelli di una fascia gratuita non ne usano nulla. Senza volume incluso valgono i prezzi delle fasce.</translation>
    </message>
    <message>
        <source>Unticked, data is not charged and the prices are kept for another time.</source>
        <translation>Senza spunta, i dati non sono addebitati e i prezzi restano per un&apos;altra volta.</translation>
    </message>
    <message>
        <source>The data charges file &quot;%1&quot; cannot be read: %2.

Start again from the default data charges, switched off? The damaged file will be kept beside it.</source>
        <translation>Il file dei costi dei dati &quot;%1&quot; non può essere letto: %2.

Ricominciare dai costi dei dati predefiniti, disattivati? Il file danneggiato sarà conservato accanto.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>%1 kB</source>
        <translation>%1 kB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 byte</translation>
    </message>
    <message>
        <source>%1, pence per unit of rate %2</source>
        <translation>%1, centesimi per unità della tariffa %2</translation>
    </message>
    <message>
        <source>Enter pence per unit from 0 to %1, such as %2</source>
        <translation>Inserite centesimi per unità da 0 a %1, per esempio %2</translation>
    </message>
    <message>
        <source>Enter units from 0 to %1, such as %2</source>
        <translation>Inserite unità da 0 a %1, per esempio %2</translation>
    </message>
    <message>
        <source>Data charges not saved</source>
        <translation>Costi dei dati non salvati</translation>
    </message>
    <message>
        <source>The data charges could not be saved to &quot;%1&quot;: %2.

The file is unchanged. Press &quot;OK&quot; to try again, or &quot;Cancel&quot; to leave the charges as they were.</source>
        <translation>Non è stato possibile salvare i costi dei dati in &quot;%1&quot;: %2.

Il file è invariato. Premete &quot;OK&quot; per riprovare, o &quot;Annulla&quot; per lasciare i costi com&apos;erano.</translation>
    </message>
</context>
<context>
    <name>DataDir</name>
    <message>
        <source>Dialtaly keeps its files in &quot;%1&quot;, because its own folder &quot;%2&quot; cannot be written. Access logs, tariffs and settings in &quot;%2&quot; are not used; copy them into &quot;%1&quot; to go on with them.</source>
        <translation>Dialtaly tiene i suoi file in &quot;%1&quot;, perché nella sua cartella &quot;%2&quot; non si può scrivere. Registri, tariffe e impostazioni in &quot;%2&quot; non vengono usati; copiali in &quot;%1&quot; per continuare a usarli.</translation>
    </message>
    <message>
        <source>

The call left waiting in %1 is not copied yet, as another call waits in &quot;%2&quot;; it is copied at a start once that one is dealt with.</source>
        <translation>

La chiamata in attesa in %1 non è ancora copiata, perché un&apos;altra attende in &quot;%2&quot;; verrà copiata a un avvio, una volta sistemata quella.</translation>
    </message>
    <message>
        <source>

The calls left waiting in %1 are not copied yet, as another call waits in &quot;%2&quot;; they are copied at a start once that one is dealt with.</source>
        <translation>

Le chiamate in attesa in %1 non sono ancora copiate, perché un&apos;altra attende in &quot;%2&quot;; verranno copiate a un avvio, una volta sistemata quella.</translation>
    </message>
    <message>
        <source>

The call left waiting in %1 has been copied there, and you are asked about recording it next.</source>
        <translation>

La chiamata in attesa in %1 è stata copiata lì; tra poco ti verrà chiesto se registrarla.</translation>
    </message>
    <message>
        <source>

The %1 calls left waiting in %2 have been copied there, and you are asked about recording each next.</source>
        <translation>

Le %1 chiamate in attesa in %2 sono state copiate lì; tra poco ti verrà chiesto per ciascuna se registrarla.</translation>
    </message>
    <message>
        <source>

The call left waiting in &quot;%1&quot; could not be copied there: %2. It is tried again at the next start.</source>
        <translation>

Non è stato possibile copiare lì la chiamata in attesa in &quot;%1&quot;: %2. Si riproverà al prossimo avvio.</translation>
    </message>
    <message>
        <source>

The call left waiting in &quot;%1&quot; could not be copied there: %2. The calls waiting there are tried again at the next start.</source>
        <translation>

Non è stato possibile copiare lì la chiamata in attesa in &quot;%1&quot;: %2. Le chiamate in attesa lì verranno ritentate al prossimo avvio.</translation>
    </message>
</context>
<context>
    <name>DataTariff</name>
    <message>
        <source>it ends after %1 of its %2 numbers</source>
        <translation>termina dopo %1 dei suoi %2 numeri</translation>
    </message>
    <message>
        <source>number %1 of %2 is missing or not a number</source>
        <translation>il numero %1 di %2 manca o non è un numero</translation>
    </message>
    <message>
        <source>number %1 of %2, %3, is not %4</source>
        <translation>il numero %1 di %2, %3, non è %4</translation>
    </message>
    <message>
        <source>a price of 0 to %1 pence a unit</source>
        <translation>un prezzo da 0 a %1 centesimi per unità</translation>
    </message>
    <message>
        <source>0 (off) or 1 (on)</source>
        <translation>0 (disattivato) o 1 (attivato)</translation>
    </message>
    <message>
        <source>a unit of 1000000 bytes (MB) or 1048576 bytes (MiB)</source>
        <translation>un&apos;unità di 1000000 byte (MB) o 1048576 byte (MiB)</translation>
    </message>
    <message>
        <source>a block of 1 to %1 bytes</source>
        <translation>un blocco da 1 a %1 byte</translation>
    </message>
    <message>
        <source>an allowance of 0 to %1 units</source>
        <translation>un volume incluso da 0 a %1 unità</translation>
    </message>
</context>
<context>
    <name>DesktopOpener</name>
    <message>
        <source>xdg-open did not understand what it was asked</source>
        <translation>xdg-open non ha capito la richiesta</translation>
    </message>
    <message>
        <source>xdg-open found no such file or folder</source>
        <translation>xdg-open non ha trovato il file o la cartella</translation>
    </message>
    <message>
        <source>xdg-open found no program set up to open it</source>
        <translation>xdg-open non ha trovato alcun programma impostato per aprirlo</translation>
    </message>
    <message>
        <source>the program xdg-open chose could not open it</source>
        <translation>il programma scelto da xdg-open non è riuscito ad aprirlo</translation>
    </message>
    <message>
        <source>xdg-open ended with status %1</source>
        <translation>xdg-open è terminato con lo stato %1</translation>
    </message>
    <message>
        <source>the desktop has no program set up to open it</source>
        <translation>il desktop non ha alcun programma impostato per aprirlo</translation>
    </message>
    <message>
        <source>xdg-open stopped unexpectedly</source>
        <translation>xdg-open si è interrotto inaspettatamente</translation>
    </message>
    <message>
        <source>xdg-open could not be started: %1</source>
        <translation>non è stato possibile avviare xdg-open: %1</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>The data charges file &quot;%1&quot; cannot be read: %2.
Data is not charged until it is mended.</source>
        <translation>Il file dei costi dei dati &quot;%1&quot; non può essere letto: %2.
I dati non vengono addebitati finché non viene riparato.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Ripristina predefiniti</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not replaced with the defaults, as a copy of it could not be kept as &quot;%2&quot;: %3.</source>
        <translation>&quot;%1&quot; non è stato sostituito con i predefiniti, perché non è stato possibile conservarne una copia come &quot;%2&quot;: %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be removed: %2.</source>
        <translation>Non è stato possibile rimuovere &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>%1: the part of Dialtaly that draws charts and prints could not be loaded.

%2</source>
        <translation>%1: non è stato possibile caricare la parte di Dialtaly che disegna i grafici e stampa.

%2</translation>
    </message>
    <message>
        <source>The year overview cannot be opened</source>
        <translation>Il riepilogo annuale non può essere aperto</translation>
    </message>
    <message>
        <source>The tariffs cannot be compared</source>
        <translation>Le tariffe non possono essere confrontate</translation>
    </message>
    <message>
        <source>The log cannot be printed</source>
        <translation>Il registro non può essere stampato</translation>
    </message>
</context>
<context>
    <name>ExtrasLoader</name>
    <message>
        <source>not found</source>
        <translation>non trovato</translation>
    </message>
    <message>
        <source>its folder is owned by another user</source>
        <translation>la sua cartella appartiene a un altro utente</translation>
    </message>
    <message>
        <source>its folder is writable by others</source>
        <translation>la sua cartella è scrivibile da altri</translation>
    </message>
    <message>
        <source>a link, not the module itself</source>
        <translation>un collegamento, non il modulo stesso</translation>
    </message>
    <message>
        <source>a FIFO, not a module</source>
        <translation>una FIFO, non un modulo</translation>
    </message>
    <message>
        <source>not an ordinary file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>owned by another user</source>
        <translation>appartiene a un altro utente</translation>
    </message>
    <message>
        <source>writable by others</source>
        <translation>scrivibile da altri</translation>
    </message>
    <message>
        <source>damaged, or not a module of Dialtaly</source>
        <translation>danneggiato, o non è un modulo di Dialtaly</translation>
    </message>
    <message>
        <source>from another version or build of Dialtaly</source>
        <translation>di un&apos;altra versione o compilazione di Dialtaly</translation>
    </message>
</context>
<context>
    <name>FollowConnectionDialog</name>
    <message>
        <source> Follow connection</source>
        <translation> Segui la connessione</translation>
    </message>
    <message>
        <source>&amp;Start and stop the timer with the connection</source>
        <translation>A&amp;vvia e ferma il timer con la connessione</translation>
    </message>
    <message>
        <source>Network &amp;interface:</source>
        <translation>&amp;Interfaccia di rete:</translation>
    </message>
    <message>
        <source>The name &quot;ip link&quot; shows for it: ppp0 for a dial-up modem, wwan0 for a mobile one.</source>
        <translation>Il nome che mostra &quot;ip link&quot;: ppp0 per un modem analogico, wwan0 per uno mobile.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a network interface name: %2.

A name has 1 to 15 letters, digits or signs such as &quot;-&quot; and &quot;_&quot;, like ppp0 or wwan0.</source>
        <translation>&quot;%1&quot; non è un nome di interfaccia di rete: %2.

Un nome ha da 1 a 15 lettere, cifre o segni come &quot;-&quot; e &quot;_&quot;, ad esempio ppp0 o wwan0.</translation>
    </message>
    <message>
        <source>The connection settings could not be saved to &quot;%1&quot;:
%2

They stay as they were.</source>
        <translation>Non è stato possibile salvare le impostazioni di connessione in &quot;%1&quot;:
%2

Restano com&apos;erano.</translation>
    </message>
</context>
<context>
    <name>FollowGate</name>
    <message>
        <source>The connection &quot;%1&quot; cannot be followed: %2.

Start and stop the timer by hand meanwhile.</source>
        <translation>Non è possibile seguire la connessione &quot;%1&quot;: %2.

Nel frattempo avvia e ferma il timer a mano.</translation>
    </message>
</context>
<context>
    <name>FollowSettings</name>
    <message>
        <source>it is empty</source>
        <translation>è vuoto</translation>
    </message>
    <message>
        <source>it is longer than %1 bytes</source>
        <translation>è più lungo di %1 byte</translation>
    </message>
    <message>
        <source>&quot;.&quot; and &quot;..&quot; name no interface</source>
        <translation>&quot;.&quot; e &quot;..&quot; non indicano alcuna interfaccia</translation>
    </message>
    <message>
        <source>it holds a space, &quot;/&quot;, &quot;:&quot; or a control character</source>
        <translation>contiene uno spazio, &quot;/&quot;, &quot;:&quot; o un carattere di controllo</translation>
    </message>
    <message>
        <source>it holds %1 lines, not two</source>
        <translation>contiene %1 righe invece di due</translation>
    </message>
    <message>
        <source>its first line is not &quot;Follow=0&quot; or &quot;Follow=1&quot;</source>
        <translation>la sua prima riga non è &quot;Follow=0&quot; o &quot;Follow=1&quot;</translation>
    </message>
    <message>
        <source>its second line does not begin &quot;Interface=&quot;</source>
        <translation>la sua seconda riga non inizia con &quot;Interface=&quot;</translation>
    </message>
    <message>
        <source>it is not UTF-8 text</source>
        <translation>non è testo UTF-8</translation>
    </message>
    <message>
        <source>the interface name is not one: %1</source>
        <translation>il nome dell&apos;interfaccia non è valido: %1</translation>
    </message>
    <message>
        <source>The connection settings file &quot;%1&quot; cannot be used:
%2

The timer does not follow the connection until it is set again with Edit &gt; Follow connection.</source>
        <translation>Il file delle impostazioni di connessione &quot;%1&quot; non è utilizzabile:
%2

Il timer non segue la connessione finché non la reimposti con Modifica &gt; Segui la connessione.</translation>
    </message>
</context>
<context>
    <name>GetBudget</name>
    <message>
        <source> How do much do you want to<byte value="xd"/>
 spend on the internet each<byte value="xd"/>
 month? Enter the amount in %1</source>
        <extracomment>Three lines broken by hand to fit the box; %1 is the currency symbol.</extracomment>
        <translation> Quanto vuoi spendere ogni<byte value="xd"/>
 mese per Internet? Inserisci<byte value="xd"/>
 l&apos;importo in %1</translation>
    </message>
    <message>
        <source> Budget</source>
        <translation> Budget</translation>
    </message>
    <message>
        <source>Monthly Budget</source>
        <translation>Budget mensile</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Enter an amount above 0 and up to %1, such as %2</source>
        <translation>Inserisci un importo maggiore di 0 e fino a %1, ad esempio %2</translation>
    </message>
    <message>
        <source>The budget could not be saved to &quot;%1&quot;:
%2

The budget stays as it was.</source>
        <translation>Non è stato possibile salvare il budget in &quot;%1&quot;:
%2

Resta com&apos;era.</translation>
    </message>
    <message>
        <source>Monthly budget in %1</source>
        <translation>Budget mensile in %1</translation>
    </message>
</context>
<context>
    <name>ISP</name>
    <message>
        <source> ISP Charges</source>
        <translation> Costi del provider</translation>
    </message>
    <message>
        <source>ISP Charges</source>
        <translation>Costi del provider</translation>
    </message>
    <message>
        <source>Enter the monthly charge by your internet service provider, and the number of hours at this rate. (999 hours means unlimited access)</source>
        <translation>Inserisci il canone mensile del tuo provider Internet e il numero di ore comprese. (999 ore significa accesso illimitato)</translation>
    </message>
    <message>
        <source>Monthly ISP charges</source>
        <translation>Canone mensile del provider</translation>
    </message>
    <message>
        <source>hours     %1</source>
        <translation>ore       %1</translation>
    </message>
    <message>
        <source>fixed cost</source>
        <translation>canone</translation>
    </message>
    <message>
        <source>hours @ %1</source>
        <translation>ore a %1</translation>
    </message>
    <message>
        <source>per hour</source>
        <translation>all&apos;ora</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;iuto</translation>
    </message>
    <message>
        <source>Your internet service provider (ISP) may offer unlimited access for a fixed fee. In this case you would enter 999 for the hours (the maximum number you can enter), and the fixed cost like this:</source>
        <translation>Il tuo provider Internet potrebbe offrire l&apos;accesso illimitato a canone fisso. In questo caso inserisci 999 nelle ore (il numero più alto possibile) e il canone, così:</translation>
    </message>
    <message>
        <source>(Leave the remaining boxes blank)</source>
        <translation>(Lascia vuote le altre caselle)</translation>
    </message>
    <message>
        <source>On the other hand, you may pay a small fixed charge for a limited number of hours, and pay an hourly rate for anything over a set time. For instance, you may pay a fixed fee of %1 and get 5 hours free, then anything over that is %2 per hour. Here&apos;s what you&apos;d enter:</source>
        <translation>Oppure puoi pagare un piccolo canone per un numero limitato di ore e una tariffa oraria oltre quella soglia. Ad esempio un canone di %1 con 5 ore comprese e poi %2 all&apos;ora. Ecco cosa inserire:</translation>
    </message>
    <message>
        <source>Enter hours from 0 to %1, such as 5 or %2</source>
        <translation>Inserisci le ore da 0 a %1, ad esempio 5 o %2</translation>
    </message>
    <message>
        <source>Enter an amount from 0 to %1, such as %2</source>
        <translation>Inserisci un importo da 0 a %1, ad esempio %2</translation>
    </message>
    <message>
        <source>ISP charges not saved</source>
        <translation>Costi del provider non salvati</translation>
    </message>
    <message>
        <source>The ISP charges could not be saved to &quot;%1&quot;: %2.

The file is unchanged. Press &quot;OK&quot; to try again, or &quot;Cancel&quot; to leave the charges as they were.</source>
        <translation>Non è stato possibile salvare i costi del provider in &quot;%1&quot;: %2.

Il file non è cambiato. Premi &quot;OK&quot; per riprovare o &quot;Annulla&quot; per lasciare i costi com&apos;erano.</translation>
    </message>
    <message>
        <source>Hours for the fixed cost</source>
        <translation>Ore comprese nel canone fisso</translation>
    </message>
    <message>
        <source>Fixed cost in %1</source>
        <translation>Canone fisso in %1</translation>
    </message>
    <message>
        <source>Hours at the hourly rate</source>
        <translation>Ore alla tariffa oraria</translation>
    </message>
    <message>
        <source>Cost per hour in %1</source>
        <translation>Costo orario in %1</translation>
    </message>
    <message>
        <source>The second row is for the time beyond the hours of the fixed cost: 999 hours @ %1 per hour means each hour over them costs %1.</source>
        <translation>La seconda riga vale per il tempo oltre le ore del canone: 999 ore a %1 all&apos;ora significa che ogni ora in più costa %1.</translation>
    </message>
    <message>
        <source>999  hours           %1  fixed cost</source>
        <extracomment>What to type into the boxes, lined up under them: %1 is the amount with its currency (&quot;£9.80&quot;, &quot;9,80 €&quot;).</extracomment>
        <translation>999  ore             %1  canone</translation>
    </message>
    <message>
        <source>5  hours            %1  fixed cost
999  hours  @  %2  per hour</source>
        <extracomment>What to type into the boxes, lined up under them: %1 and %2 are the amounts with their currency (&quot;£5.00&quot;, &quot;5,00 €&quot;).</extracomment>
        <translation>5  ore              %1  canone
999  ore  a  %2  all&apos;ora</translation>
    </message>
</context>
<context>
    <name>LogCsv</name>
    <message>
        <source>the access log &quot;%1&quot; could not be read: %2</source>
        <translation>non è stato possibile leggere il registro &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>LogExport</name>
    <message>
        <source>Export access log</source>
        <translation>Esporta il registro</translation>
    </message>
    <message>
        <source>There is no access log for %1 to export.</source>
        <translation>Non c&apos;è alcun registro di %1 da esportare.</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>File CSV (*.csv);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>The access log cannot be exported over itself. Choose another name for the CSV file.</source>
        <translation>Il registro non può essere esportato su sé stesso. Scegli un altro nome per il file CSV.</translation>
    </message>
    <message>
        <source>The access log for %1 was not exported to &quot;%2&quot;: %3.</source>
        <translation>Il registro di %1 non è stato esportato in &quot;%2&quot;: %3.</translation>
    </message>
    <message>
        <source>1 call of %1&apos;s access log was exported to:</source>
        <translation>1 chiamata del registro di %1 è stata esportata in:</translation>
    </message>
    <message>
        <source>%1 calls of %2&apos;s access log were exported to:</source>
        <translation>%1 chiamate del registro di %2 sono state esportate in:</translation>
    </message>
    <message>
        <source>

1 line was not a call and was left out.</source>
        <translation>

1 riga non era una chiamata ed è stata esclusa.</translation>
    </message>
    <message>
        <source>

%1 lines were not calls and were left out.</source>
        <translation>

%1 righe non erano chiamate e sono state escluse.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.

Replace it with the access log for %2?</source>
        <translation>&quot;%1&quot; esiste già.

Sostituirlo con il registro di %2?</translation>
    </message>
</context>
<context>
    <name>LogPanel</name>
    <message>
        <source>Month</source>
        <translation>Mese</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Carica</translation>
    </message>
    <message>
        <source>Internet access log</source>
        <translation>Registro delle connessioni</translation>
    </message>
    <message>
        <source> Cost   Time   Date                          Duration</source>
        <extracomment>Over the log&apos;s columns, in a fixed-pitch font: each word starts in the same column as its English one, so the line is as long as the English.</extracomment>
        <translation> Costo  Ora    Data                          Durata</translation>
    </message>
    <message>
        <source>The access log %1 cannot be read: %2</source>
        <translation>Non è possibile leggere il registro %1: %2</translation>
    </message>
    <message>
        <source>Delete Log</source>
        <translation>Elimina registro</translation>
    </message>
    <message>
        <source>Are you sure you want to delete 
<byte value="xd"/>%1&apos;s access log?</source>
        <translation>Vuoi davvero eliminare 
<byte value="xd"/>il registro di %1?</translation>
    </message>
    <message>
        <source>The access log %1 could not be deleted: %2</source>
        <translation>Non è stato possibile eliminare il registro %1: %2</translation>
    </message>
    <message>
        <source>%1&apos;s access log has been moved to the trash, as &quot;%2&quot;. To undo, restore it from the trash.</source>
        <translation>Il registro di %1 è stato spostato nel cestino come &quot;%2&quot;. Per annullare, ripristinalo dal cestino.</translation>
    </message>
    <message>
        <source>      Access log</source>
        <extracomment>The printed listing&apos;s heading; the blanks in front indent it.</extracomment>
        <translation>      Registro delle connessioni</translation>
    </message>
    <message>
        <source>      Access log for %1</source>
        <translation>      Registro di %1</translation>
    </message>
    <message>
        <source>     Cost   Time   Date                          Duration</source>
        <extracomment>Over the printed log&apos;s columns, in a fixed-pitch font: each word starts in the same column as its English one, so the line is as long as the English.</extracomment>
        <translation>     Costo  Ora    Data                          Durata</translation>
    </message>
    <message>
        <source>Data</source>
        <extracomment>Heads the column of each call&apos;s data in the log&apos;s listing and printout.</extracomment>
        <translation>Dati</translation>
    </message>
    <message>
        <source>Cost</source>
        <comment>of the data</comment>
        <extracomment>Heads the column of each call&apos;s data cost, right of &quot;Data&quot;.</extracomment>
        <translation>Costo</translation>
    </message>
    <message>
        <source> Data cost: %1    (%2)</source>
        <extracomment>Under the listed log, in a fixed-pitch font, like &quot; Tel cost&quot;: the month&apos;s data cost, then in brackets the data it moved.</extracomment>
        <translation>      Dati: %1    (%2)</translation>
    </message>
</context>
<context>
    <name>LogPrinting</name>
    <message>
        <source>Print log file</source>
        <translation>Stampa il registro</translation>
    </message>
    <message>
        <source>%1 It could not be saved as %2 either: %3</source>
        <translation>%1 Non è stato possibile nemmeno salvarlo come %2: %3</translation>
    </message>
    <message>
        <source> It was saved as:</source>
        <translation> È stato salvato come:</translation>
    </message>
    <message>
        <source>its listing could not be drawn</source>
        <translation>non è stato possibile disegnarne l&apos;elenco</translation>
    </message>
    <message>
        <source>no scratch folder (%1)</source>
        <translation>nessuna cartella di lavoro (%1)</translation>
    </message>
    <message>
        <source>The access log was neither printed nor saved: %1.</source>
        <translation>Il registro non è stato né stampato né salvato: %1.</translation>
    </message>
    <message>
        <source>The access log was not printed: %1.</source>
        <translation>Il registro non è stato stampato: %1.</translation>
    </message>
    <message>
        <source>No printer is installed, so the access log was not printed.</source>
        <translation>Non è installata alcuna stampante, quindi il registro non è stato stampato.</translation>
    </message>
    <message>
        <source>The access log was not printed: the printer &quot;%1&quot; did not take it (%2).</source>
        <translation>Il registro non è stato stampato: la stampante &quot;%1&quot; non l&apos;ha accettato (%2).</translation>
    </message>
    <message>
        <source>The access log went to the printer &quot;%1&quot; as job %2.</source>
        <translation>Il registro è stato inviato alla stampante &quot;%1&quot; come lavoro %2.</translation>
    </message>
    <message>
        <source> It waits there, as %1.</source>
        <translation> È in attesa lì, perché %1.</translation>
    </message>
    <message>
        <source>The access log was not printed on &quot;%1&quot;: %2.</source>
        <translation>Il registro non è stato stampato su &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Access log</source>
        <extracomment>The name of the file the printed listing is saved as, and of its print job.</extracomment>
        <translation>Registro delle connessioni</translation>
    </message>
    <message>
        <source>Access log for %1</source>
        <extracomment>The name of the file the printed listing of a month is saved as (&quot;Access log for December.pdf&quot;), and of its print job.</extracomment>
        <translation>Registro delle connessioni di %1</translation>
    </message>
</context>
<context>
    <name>Look</name>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Chiudi</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source> This is Dialtaly v1.5 - v2.0 is now available!</source>
        <translation> Questo è Dialtaly v1.5 – la v2.0 è ora disponibile!</translation>
    </message>
    <message>
        <source>This is Dialtaly v1.5 - v2.0 is now available</source>
        <translation>Questo è Dialtaly v1.5 – la v2.0 è ora disponibile</translation>
    </message>
</context>
<context>
    <name>MainMenus</name>
    <message>
        <source>Data charges...</source>
        <translation>Costi dei dati...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Load access log</source>
        <translation>Carica il registro</translation>
    </message>
    <message>
        <source>Close access log</source>
        <translation>Chiudi il registro</translation>
    </message>
    <message>
        <source>Delete Access log</source>
        <translation>Elimina il registro</translation>
    </message>
    <message>
        <source>Print log file</source>
        <translation>Stampa il registro</translation>
    </message>
    <message>
        <source>Year overview</source>
        <translation>Riepilogo annuale</translation>
    </message>
    <message>
        <source>Compare tariffs...</source>
        <translation>Confronta tariffe...</translation>
    </message>
    <message>
        <source>Export access log...</source>
        <translation>Esporta il registro...</translation>
    </message>
    <message>
        <source>Open data folder</source>
        <translation>Apri la cartella dei dati</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci dal programma</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>Telephone charges  </source>
        <translation>Tariffe telefoniche  </translation>
    </message>
    <message>
        <source>ISP charges  </source>
        <translation>Costi del provider  </translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>Budget</translation>
    </message>
    <message>
        <source>Follow connection...</source>
        <translation>Segui la connessione...</translation>
    </message>
    <message>
        <source>Go website list</source>
        <translation>Elenco dei siti web</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Ripristina predefiniti</translation>
    </message>
    <message>
        <source>24-hour clock</source>
        <translation>Orologio a 24 ore</translation>
    </message>
    <message>
        <source>12-hour clock</source>
        <translation>Orologio a 12 ore</translation>
    </message>
    <message>
        <source>Update every 1sec</source>
        <translation>Aggiorna ogni secondo</translation>
    </message>
    <message>
        <source>Update every %1secs</source>
        <translation>Aggiorna ogni %1 secondi</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>&amp;Vai</translation>
    </message>
    <message>
        <source>Website %1</source>
        <translation>Sito web %1</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Fi&amp;nestra</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Questo mese</translation>
    </message>
    <message>
        <source>This call</source>
        <translation>Questa chiamata</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>Read the manual</source>
        <translation>Leggi il manuale</translation>
    </message>
    <message>
        <source>Upgrades + Contacts  </source>
        <translation>Aggiornamenti + Contatti  </translation>
    </message>
    <message>
        <source>Go to Dialtaly website</source>
        <translation>Vai al sito di Dialtaly</translation>
    </message>
    <message>
        <source>About Dialtaly...  </source>
        <translation>Informazioni su Dialtaly...  </translation>
    </message>
</context>
<context>
    <name>Manual</name>
    <message>
        <source>Dialtaly manual</source>
        <translation>Manuale di Dialtaly</translation>
    </message>
</context>
<context>
    <name>MessageBoxQuestions</name>
    <message>
        <source>Information</source>
        <translation>Informazione</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Text to copy</source>
        <translation>Testo da copiare</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Mantieni</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Scarta</translation>
    </message>
    <message>
        <source>&amp;Go back</source>
        <translation>&amp;Torna indietro</translation>
    </message>
</context>
<context>
    <name>MonthPace</name>
    <message>
        <source>Month-end estimate at this pace: %1 (telephone %2, ISP %3, data %4)</source>
        <translation>Stima a fine mese a questo ritmo: %1 (telefono %2, provider %3, dati %4)</translation>
    </message>
    <message>
        <source>By today an even pace would have spent %1 of %2</source>
        <translation>A ritmo costante a oggi sarebbero spesi %1 su %2</translation>
    </message>
    <message>
        <source>Month-end estimate: too early to tell</source>
        <translation>Stima a fine mese: troppo presto per dirlo</translation>
    </message>
    <message>
        <source>Month-end estimate: %1, the ISP&apos;s fee, as there are no calls yet</source>
        <translation>Stima a fine mese: %1, il canone del provider, perché non ci sono ancora chiamate</translation>
    </message>
    <message>
        <source>Month-end estimate at this pace: %1 (telephone %2, ISP %3)</source>
        <translation>Stima a fine mese a questo ritmo: %1 (telefono %2, provider %3)</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 su %2</translation>
    </message>
    <message>
        <source>This month&apos;s budget is spent: %1</source>
        <translation>Il budget del mese è esaurito: %1</translation>
    </message>
    <message>
        <source>80% of this month&apos;s budget is spent: %1</source>
        <translation>Hai speso l&apos;80% del budget del mese: %1</translation>
    </message>
</context>
<context>
    <name>MonthSummary</name>
    <message>
        <source>Total time: %1</source>
        <translation>Tempo totale: %1</translation>
    </message>
    <message>
        <source>Tel cost: %1</source>
        <translation>Telefono: %1</translation>
    </message>
    <message>
        <source>ISP cost: %1</source>
        <translation>Provider: %1</translation>
    </message>
    <message>
        <source>Total cost: %1</source>
        <translation>Totale: %1</translation>
    </message>
    <message>
        <source>      Time: %1</source>
        <extracomment>Under the listed log, in a fixed-pitch font: the four words before the colons end in the same column, so all four lines start with as many characters.</extracomment>
        <translation>     Tempo: %1</translation>
    </message>
    <message>
        <source>  Tel cost: %1    (%2 calls)</source>
        <translation>  Telefono: %1    (%2 chiamate)</translation>
    </message>
    <message>
        <source>  ISP cost: %1</source>
        <translation>  Provider: %1</translation>
    </message>
    <message>
        <source>The access log &quot;%1&quot; could not be read:
%2

This month&apos;s figures leave it out.</source>
        <translation>Non è stato possibile leggere il registro &quot;%1&quot;:
%2

I dati del mese non ne tengono conto.</translation>
    </message>
    <message>
        <source>No time limit</source>
        <translation>Tempo illimitato</translation>
    </message>
    <message>
        <source>Free time left: %1</source>
        <translation>Ore comprese rimaste: %1</translation>
    </message>
    <message>
        <source>No free time left!</source>
        <translation>Ore comprese esaurite!</translation>
    </message>
    <message>
        <source>Total cost: %1</source>
        <comment>under the log</comment>
        <translation>    Totale: %1</translation>
    </message>
</context>
<context>
    <name>MonthWatch</name>
    <message>
        <source>Data this month: %1, %2</source>
        <translation>Dati di questo mese: %1, %2</translation>
    </message>
    <message>
        <source>Data: %1 received, %2 sent, %3 so far</source>
        <translation>Dati: %1 ricevuti, %2 inviati, %3 finora</translation>
    </message>
    <message>
        <source>, the call so far included</source>
        <translation>, chiamata in corso compresa</translation>
    </message>
    <message>
        <source>Dialtaly: a call is running</source>
        <translation>Dialtaly: chiamata in corso</translation>
    </message>
    <message>
        <source>%1, %2 so far</source>
        <translation>%1, finora %2</translation>
    </message>
    <message>
        <source>Dialtaly: no call running</source>
        <translation>Dialtaly: nessuna chiamata in corso</translation>
    </message>
    <message>
        <source>This month: %1 of a %2 budget</source>
        <translation>Questo mese: %1 su un budget di %2</translation>
    </message>
</context>
<context>
    <name>NetlinkWatcher</name>
    <message>
        <source>no netlink socket</source>
        <translation>nessun socket netlink</translation>
    </message>
    <message>
        <source>the netlink socket cannot listen to links</source>
        <translation>il socket netlink non può ascoltare i collegamenti</translation>
    </message>
    <message>
        <source>the links could not be asked for</source>
        <translation>non è stato possibile interrogare i collegamenti</translation>
    </message>
</context>
<context>
    <name>Opener</name>
    <message>
        <source>it is not a complete web address</source>
        <translation>non è un indirizzo web completo</translation>
    </message>
    <message>
        <source>there is no address</source>
        <translation>non c&apos;è alcun indirizzo</translation>
    </message>
    <message>
        <source>it holds a line break or another control character</source>
        <translation>contiene un a capo o un altro carattere di controllo</translation>
    </message>
    <message>
        <source>an address cannot start with &quot;-&quot;</source>
        <translation>un indirizzo non può iniziare con &quot;-&quot;</translation>
    </message>
    <message>
        <source>the mail link holds no mail address</source>
        <translation>il link di posta non contiene alcun indirizzo</translation>
    </message>
    <message>
        <source>the mail link asks to attach a file to the mail</source>
        <translation>il link di posta chiede di allegare un file</translation>
    </message>
    <message>
        <source>it is not a valid mail link</source>
        <translation>non è un link di posta valido</translation>
    </message>
    <message>
        <source>only web addresses (http, https) and mail links (mailto) are opened, and this one is &quot;%1:&quot;</source>
        <translation>si aprono solo indirizzi web (http, https) e link di posta (mailto), e questo è &quot;%1:&quot;</translation>
    </message>
    <message>
        <source>it is not a web address</source>
        <translation>non è un indirizzo web</translation>
    </message>
    <message>
        <source>Address not opened</source>
        <translation>Indirizzo non aperto</translation>
    </message>
    <message>
        <source>The address &quot;%1&quot; was not opened: %2.</source>
        <translation>L&apos;indirizzo &quot;%1&quot; non è stato aperto: %2.</translation>
    </message>
    <message>
        <source>No mail program took the mail link, so no mail was started%1. You can copy the mail address below into your mail program.</source>
        <translation>Nessun programma di posta ha accettato il link, quindi non è stato avviato alcun messaggio%1. Puoi copiare l&apos;indirizzo qui sotto nel tuo programma di posta.</translation>
    </message>
    <message>
        <source>No web browser took the address, so it was not opened%1. You can copy it below into your browser.</source>
        <translation>Nessun browser ha accettato l&apos;indirizzo, quindi non è stato aperto%1. Puoi copiarlo qui sotto nel tuo browser.</translation>
    </message>
    <message>
        <source>Data folder not opened</source>
        <translation>Cartella dei dati non aperta</translation>
    </message>
    <message>
        <source>No file manager took the data folder, so it was not opened%1. Dialtaly keeps its files in the folder below.</source>
        <translation>Nessun file manager ha accettato la cartella dei dati, quindi non è stata aperta%1. Dialtaly tiene i suoi file nella cartella qui sotto.</translation>
    </message>
</context>
<context>
    <name>PrintService</name>
    <message>
        <source>the print service (CUPS, at %1) is not running or cannot be reached</source>
        <translation>il servizio di stampa (CUPS, su %1) non è attivo o non è raggiungibile</translation>
    </message>
    <message>
        <source>the print service did not list its printers: %1</source>
        <translation>il servizio di stampa non ha elencato le sue stampanti: %1</translation>
    </message>
    <message>
        <source>the printer is stopped</source>
        <translation>la stampante è ferma</translation>
    </message>
</context>
<context>
    <name>RestoreDefaults</name>
    <message>
        <source>telephone charges</source>
        <translation>le tariffe telefoniche</translation>
    </message>
    <message>
        <source>ISP charges</source>
        <translation>i costi del provider</translation>
    </message>
    <message>
        <source>Go menu web sites</source>
        <translation>i siti web del menu Vai</translation>
    </message>
    <message>
        <source>Restore defaults will replace:

</source>
        <translation>Il ripristino dei predefiniti sostituirà:

</translation>
    </message>
    <message>
        <source>    your %1 in %2
</source>
        <translation>    %1 in %2
</translation>
    </message>
    <message>
        <source>    your clock and update settings (to 12-hour, every 1sec)
</source>
        <translation>    le tue impostazioni di orologio e aggiornamento (a 12 ore, ogni secondo)
</translation>
    </message>
    <message>
        <source>Your present file will be kept as:

</source>
        <translation>Il tuo file attuale sarà conservato come:

</translation>
    </message>
    <message>
        <source>Your present files will be kept as:

</source>
        <translation>I tuoi file attuali saranno conservati come:

</translation>
    </message>
    <message>
        <source>
in the folder
%1

</source>
        <translation>
nella cartella
%1

</translation>
    </message>
    <message>
        <source>Restore the defaults?</source>
        <translation>Ripristinare i predefiniti?</translation>
    </message>
    <message>
        <source>data charges</source>
        <translation>i costi dei dati</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>it is a folder, not a file</source>
        <translation>è una cartella, non un file</translation>
    </message>
    <message>
        <source>it is a pipe (FIFO), not an ordinary file</source>
        <translation>è una pipe (FIFO), non un file normale</translation>
    </message>
    <message>
        <source>it is a device, not an ordinary file</source>
        <translation>è un dispositivo, non un file normale</translation>
    </message>
    <message>
        <source>it is not an ordinary file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <source>%1 KiB</source>
        <translation>%1 KiB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 byte</translation>
    </message>
    <message>
        <source>it is larger than %1</source>
        <translation>è più grande di %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be removed: %2</source>
        <translation>non è stato possibile rimuovere &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>it is a link to &quot;%1&quot; (%2)</source>
        <translation>è un collegamento a «%1» (%2)</translation>
    </message>
    <message>
        <source>it is a link to &quot;%1&quot;</source>
        <translation>è un collegamento a «%1»</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>appartiene a un altro utente</translation>
    </message>
    <message>
        <source>the same file has another name too (a hard link)</source>
        <translation>lo stesso file ha anche un altro nome (un collegamento fisico)</translation>
    </message>
</context>
<context>
    <name>SavePicture</name>
    <message>
        <source>Save the chart as PNG</source>
        <translation>Salva il grafico come PNG</translation>
    </message>
    <message>
        <source>PNG pictures (*.png);;All files (*)</source>
        <translation>Immagini PNG (*.png);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is one of Dialtaly&apos;s own files. Choose another name for the picture.</source>
        <translation>&quot;%1&quot; è uno dei file di Dialtaly. Scegli un altro nome per l&apos;immagine.</translation>
    </message>
    <message>
        <source>the picture could not be made</source>
        <translation>non è stato possibile creare l&apos;immagine</translation>
    </message>
    <message>
        <source>The chart was not saved as &quot;%1&quot;: %2.</source>
        <translation>Il grafico non è stato salvato come &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>The chart was saved as:</source>
        <translation>Il grafico è stato salvato come:</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>a link</source>
        <translation>un collegamento</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>una cartella</translation>
    </message>
    <message>
        <source>a pipe (FIFO)</source>
        <translation>una pipe (FIFO)</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>a device or other special file</source>
        <translation>un dispositivo o un altro file speciale</translation>
    </message>
    <message>
        <source>Dialtaly cannot start: &quot;%1&quot;, where it keeps the lock that lets one copy run on these files, %2.

Remove &quot;%1&quot; and start Dialtaly again.</source>
        <translation>Dialtaly non può avviarsi: &quot;%1&quot;, dove tiene il blocco che fa girare una sola copia su questi file, %2.

Rimuovi &quot;%1&quot; e avvia di nuovo Dialtaly.</translation>
    </message>
    <message>
        <source>is %1, not a file</source>
        <translation>è %1, non un file</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>non è leggibile (%1)</translation>
    </message>
    <message>
        <source>is not a file</source>
        <translation>non è un file</translation>
    </message>
    <message>
        <source>was left by a copy that no longer runs, but cannot be removed (%1)</source>
        <translation>è stato lasciato da una copia non più in esecuzione, ma non può essere rimosso (%1)</translation>
    </message>
    <message>
        <source>a file</source>
        <translation>un file</translation>
    </message>
    <message>
        <source>Dialtaly cannot make the socket through which a second copy started on these files would bring this one to the front: %1.

Dialtaly runs all the same; a second copy only says that it is already running.</source>
        <translation>Dialtaly non può creare il socket tramite il quale una seconda copia avviata su questi file porterebbe questa in primo piano: %1.

Dialtaly funziona comunque; una seconda copia dice soltanto che è già in esecuzione.</translation>
    </message>
    <message>
        <source>no runtime folder is set (XDG_RUNTIME_DIR)</source>
        <translation>non è impostata alcuna cartella di runtime (XDG_RUNTIME_DIR)</translation>
    </message>
    <message>
        <source>the runtime folder &quot;%1&quot; is not a full path</source>
        <translation>la cartella di runtime &quot;%1&quot; non è un percorso completo</translation>
    </message>
    <message>
        <source>the runtime folder &quot;%1&quot; cannot be used (%2)</source>
        <translation>la cartella di runtime &quot;%1&quot; non è utilizzabile (%2)</translation>
    </message>
    <message>
        <source>the runtime folder &quot;%1&quot; is not a folder that only you can open and write in</source>
        <translation>la cartella di runtime &quot;%1&quot; non è una cartella che soltanto tu puoi aprire e modificare</translation>
    </message>
    <message>
        <source>its name &quot;%1&quot; is taken by %2</source>
        <translation>il suo nome &quot;%1&quot; è già occupato da %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be made (%2)</source>
        <translation>non si può creare &quot;%1&quot; (%2)</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>&quot;%1&quot; could not be read (%2); the default ISP plan is used.</source>
        <translation>Impossibile leggere «%1» (%2); si usa il piano del provider predefinito.</translation>
    </message>
    <message>
        <source>Budget: %1 (%2% spent)</source>
        <translation>Budget: %1 (speso il %2%)</translation>
    </message>
    <message>
        <source>Dialtaly is not running on these files.</source>
        <translation>Dialtaly non è in esecuzione su questi file.</translation>
    </message>
    <message>
        <source>No call is running.</source>
        <translation>Nessuna chiamata in corso.</translation>
    </message>
    <message>
        <source>Call running: %1, %2 so far</source>
        <translation>Chiamata in corso: %1, finora %2</translation>
    </message>
    <message>
        <source>Total with the running call: %1</source>
        <translation>Totale con la chiamata in corso: %1</translation>
    </message>
    <message>
        <source>Dialtaly runs on these files but does not answer.</source>
        <translation>Dialtaly è in esecuzione su questi file ma non risponde.</translation>
    </message>
</context>
<context>
    <name>TariffComparison</name>
    <message>
        <source>The %1 file &quot;%2&quot; cannot be read: %3.</source>
        <translation>Il file &quot;%2&quot; (%1) non è leggibile: %3.</translation>
    </message>
    <message>
        <source>The access log &quot;%1&quot; could not be read: %2</source>
        <translation>Non è stato possibile leggere il registro &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Over the last 12 months the alternative would have cost the same.</source>
        <translation>Negli ultimi 12 mesi l&apos;alternativa sarebbe costata lo stesso.</translation>
    </message>
    <message>
        <source>Over the last 12 months the alternative would have cost %1 less%2.</source>
        <extracomment>%2 is the difference in percent, &quot; (5.2%)&quot;, or nothing.</extracomment>
        <translation>Negli ultimi 12 mesi l&apos;alternativa sarebbe costata %1 in meno%2.</translation>
    </message>
    <message>
        <source>Over the last 12 months the alternative would have cost %1 more%2.</source>
        <translation>Negli ultimi 12 mesi l&apos;alternativa sarebbe costata %1 in più%2.</translation>
    </message>
    <message>
        <source>telephone tariff</source>
        <translation>tariffa telefonica</translation>
    </message>
    <message>
        <source>ISP plan</source>
        <translation>piano del provider</translation>
    </message>
    <message>
        <source> (%1%)</source>
        <translation> (%1%)</translation>
    </message>
    <message>
        <source>data charges</source>
        <translation>costi dei dati</translation>
    </message>
</context>
<context>
    <name>TariffFiles</name>
    <message>
        <source>telephone charges</source>
        <translation>tariffe telefoniche</translation>
    </message>
    <message>
        <source>ISP charges</source>
        <translation>tariffe del provider</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be written: %2.
Dialtaly uses its default charges for now.</source>
        <translation>Non è stato possibile scrivere &quot;%1&quot;: %2.
Per ora Dialtaly usa le sue tariffe predefinite.</translation>
    </message>
    <message>
        <source>The default charges could not be written to &quot;%1&quot;: %2.</source>
        <translation>Non è stato possibile scrivere le tariffe predefinite in &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Damaged file</source>
        <translation>File danneggiato</translation>
    </message>
    <message>
        <source>The %1 file &quot;%2&quot; cannot be read: %3.

Replace it with the default %1? The damaged file will be kept beside it.
If you answer No, the file is left as it is and Dialtaly uses the %1 it already holds until the file is mended.</source>
        <translation>Il file delle %1 &quot;%2&quot; non è leggibile: %3.

Sostituirlo con le %1 predefinite? Il file danneggiato sarà conservato accanto.
Se rispondi No, il file resta com&apos;è e Dialtaly usa le %1 che ha già, finché il file non viene riparato.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be replaced: %2.</source>
        <translation>Non è stato possibile sostituire &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>The default %1 are in place. The damaged file was kept as &quot;%2&quot;.</source>
        <translation>Le %1 predefinite sono in uso. Il file danneggiato è stato conservato come &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; still cannot be read: %2.</source>
        <translation>&quot;%1&quot; non è ancora leggibile: %2.</translation>
    </message>
</context>
<context>
    <name>TariffFormats</name>
    <message>
        <source>it ends after %1 of its 85 numbers</source>
        <translation>termina dopo %1 dei suoi 85 numeri</translation>
    </message>
    <message>
        <source>number %1 of 85 is missing or not a number</source>
        <translation>il numero %1 di 85 manca o non è un numero</translation>
    </message>
    <message>
        <source>number %1 of 85, %2, is not %3</source>
        <translation>il numero %1 di 85, %2, non è %3</translation>
    </message>
    <message>
        <source>a minimum charge of 0 to %1 pence</source>
        <translation>un costo minimo da 0 a %1 centesimi</translation>
    </message>
    <message>
        <source>a charge of 0 to %1 pence a minute</source>
        <translation>un costo da 0 a %1 centesimi al minuto</translation>
    </message>
    <message>
        <source>a start time (0000 to %1, or -1 for an unused row)</source>
        <translation>un&apos;ora di inizio (da 0000 a %1, o -1 per una riga non usata)</translation>
    </message>
    <message>
        <source>number %1 of 4 is missing or not a number</source>
        <translation>il numero %1 di 4 manca o non è un numero</translation>
    </message>
    <message>
        <source>number %1 of 4, %2, is not %3</source>
        <translation>il numero %1 di 4, %2, non è %3</translation>
    </message>
    <message>
        <source>an amount of 0 to %1 pounds</source>
        <translation>un importo da 0 a %1</translation>
    </message>
    <message>
        <source>a number of hours from 0 to %1</source>
        <translation>un numero di ore da 0 a %1</translation>
    </message>
</context>
<context>
    <name>ThisCallPanel</name>
    <message>
        <source>Data cost</source>
        <translation>Costo dei dati</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Inviati</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Ricevuti</translation>
    </message>
    <message>
        <source>Data cost:</source>
        <translation>Costo dati:</translation>
    </message>
    <message>
        <source>Sent:</source>
        <translation>Inviati:</translation>
    </message>
    <message>
        <source>Received:</source>
        <translation>Ricevuti:</translation>
    </message>
    <message>
        <source>T h i s    c a l l</source>
        <extracomment>A letter-spaced heading: a blank between letters, more between words; it fills the grey band, so a longer one may take fewer blanks between words.</extracomment>
        <translation>Q u e s t a  c h i a m a t a</translation>
    </message>
    <message>
        <source>Start time:</source>
        <translation>Inizio:</translation>
    </message>
    <message>
        <source>Stop time:</source>
        <translation>Fine:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Durata:</translation>
    </message>
    <message>
        <source>Cost:</source>
        <translation>Costo:</translation>
    </message>
    <message>
        <source>Minimum call charge is %1</source>
        <translation>Costo minimo a chiamata: %1</translation>
    </message>
    <message>
        <source>&amp;Start timer</source>
        <translation>Avvia &amp;timer</translation>
    </message>
    <message>
        <source>S&amp;top timer</source>
        <translation>Fe&amp;rma timer</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>Stop time</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Costo</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Orologio</translation>
    </message>
    <message>
        <source>Minimum call cost is %1</source>
        <translation>Costo minimo a chiamata: %1</translation>
    </message>
    <message>
        <source>This call</source>
        <extracomment>The heading above in plain words, as a screen reader reads it.</extracomment>
        <translation>Questa chiamata</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A figure of the running call as a screen reader reads it: its caption, then what it shows (&quot;Cost: £0.05&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>ThisMonthPanel</name>
    <message>
        <source>Data cost: %1</source>
        <translation>Costo dei dati: %1</translation>
    </message>
    <message>
        <source>Data used: %1</source>
        <translation>Dati usati: %1</translation>
    </message>
    <message>
        <source>Data used: %1 of %2</source>
        <translation>Dati usati: %1 di %2</translation>
    </message>
    <message>
        <source>Data allowance left</source>
        <translation>Traffico dati rimasto</translation>
    </message>
    <message>
        <source>T h i s    m o n t h</source>
        <extracomment>A letter-spaced heading: a blank between letters, more between words; it fills the grey band, so a longer one may take fewer blanks between words.</extracomment>
        <translation>Q u e s t o  m e s e</translation>
    </message>
    <message>
        <source>Free time left: 999 hours</source>
        <translation>Ore comprese rimaste: 999</translation>
    </message>
    <message>
        <source>Even pace</source>
        <translation>Ritmo costante</translation>
    </message>
    <message>
        <source>Free time left</source>
        <translation>Ore comprese rimaste</translation>
    </message>
    <message>
        <source>Budget left</source>
        <translation>Budget rimasto</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A bar&apos;s share, as a screen reader reads it.</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>This month</source>
        <extracomment>The heading above in plain words, as a screen reader reads it.</extracomment>
        <translation>Questo mese</translation>
    </message>
    <message>
        <source>Month spent: %1% of %2 budget</source>
        <extracomment>The budget bar as a screen reader reads it: the share of the budget that this month&apos;s total has spent, and the budget.</extracomment>
        <translation>Speso nel mese: %1% del budget di %2</translation>
    </message>
    <message>
        <source>No budget is set</source>
        <extracomment>The budget bar as a screen reader reads it when there is no budget.</extracomment>
        <translation>Nessun budget impostato</translation>
    </message>
    <message>
        <source>Green: the free time left of the hours your ISP plan includes each month. Red: the part of them used.</source>
        <translation>Verde: le ore comprese rimaste tra quelle che il piano del provider include ogni mese. Rosso: la parte già usata.</translation>
    </message>
    <message>
        <source>Green: what is left of this month&apos;s budget. Red: what is spent. The black mark: where the green would end had the budget been spent at an even pace through the month.</source>
        <translation>Verde: ciò che resta del budget di questo mese. Rosso: ciò che hai speso. Il segno nero: dove finirebbe il verde se il budget fosse stato speso a ritmo costante nel corso del mese.</translation>
    </message>
</context>
<context>
    <name>Upgrades</name>
    <message>
        <source>Upgrade &amp; Contacts</source>
        <translation>Aggiornamento &amp; contatti</translation>
    </message>
    <message>
        <source>Upgrades + Contacts</source>
        <translation>Aggiornamenti + contatti</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Tel: 01632 960 123</source>
        <translation>Tel.: 01632 960 123</translation>
    </message>
    <message>
        <source>Fax: 01632 960 124</source>
        <translation>Fax: 01632 960 124</translation>
    </message>
    <message>
        <source>Link: opens the web site</source>
        <translation>Link: apre il sito web</translation>
    </message>
    <message>
        <source>Link: writes an e-mail</source>
        <translation>Link: scrive un&apos;e-mail</translation>
    </message>
    <message>
        <source>Dialtaly v2.0 is now available!</source>
        <translation>Dialtaly v2.0 è ora disponibile!</translation>
    </message>
    <message>
        <source>Several telephone companies and ISPs, a year of calls at a glance, a graph of each month, and a warning before you go over budget.</source>
        <translation>Più gestori telefonici e provider, un anno di chiamate a colpo d&apos;occhio, un grafico per ogni mese e un avviso prima di superare il budget.</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telefono</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Post</source>
        <translation>Posta</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>Internet</translation>
    </message>
</context>
<context>
    <name>WebList</name>
    <message>
        <source>Go website list</source>
        <translation>Elenco dei siti web</translation>
    </message>
    <message>
        <source> Favourite web sites around the world</source>
        <translation> Siti web preferiti da tutto il mondo</translation>
    </message>
    <message>
        <source>Here you can set the Go menu options that connect you to the Internet. The Menu Text is what appears on the Go menu and the Web Site Address is the web site to go to.</source>
        <translation>Qui imposti le voci del menu Vai che ti portano su Internet. Il testo del menu è ciò che compare nel menu Vai e l&apos;indirizzo web è il sito da aprire.</translation>
    </message>
    <message>
        <source>Menu Text</source>
        <translation>Testo del menu</translation>
    </message>
    <message>
        <source> Web Site Address</source>
        <translation> Indirizzo web</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>The web site list &quot;%1&quot; could not be read: %2.
The boxes start empty; OK saves what you enter.</source>
        <translation>Non è stato possibile leggere l&apos;elenco dei siti &quot;%1&quot;: %2.
Le caselle partono vuote; OK salva quello che inserisci.</translation>
    </message>
    <message>
        <source>The web site list &quot;%1&quot; could not be saved: %2.
Nothing was changed; your entries are still in the window.</source>
        <translation>Non è stato possibile salvare l&apos;elenco dei siti &quot;%1&quot;: %2.
Non è cambiato nulla; i tuoi dati sono ancora nella finestra.</translation>
    </message>
    <message>
        <source>Menu text of site %1</source>
        <translation>Testo del menu del sito %1</translation>
    </message>
    <message>
        <source>Web site address of site %1</source>
        <translation>Indirizzo del sito %1</translation>
    </message>
</context>
<context>
    <name>WebShortcuts</name>
    <message>
        <source>Go menu</source>
        <translation>Menu Vai</translation>
    </message>
    <message>
        <source>The web site list &quot;%1&quot; could not be read or written: %2.
The Go menu shows the default sites.</source>
        <translation>Non è stato possibile leggere né scrivere l&apos;elenco dei siti &quot;%1&quot;: %2.
Il menu Vai mostra i siti predefiniti.</translation>
    </message>
    <message>
        <source>The web site list &quot;%1&quot; holds only %2 of its %3 lines; the Go menu entries it lacks are left empty.
You can fill them in with Edit, Go website list.</source>
        <translation>L&apos;elenco dei siti &quot;%1&quot; contiene solo %2 delle sue %3 righe; le voci mancanti del menu Vai restano vuote.
Puoi compilarle con Modifica, Elenco dei siti web.</translation>
    </message>
</context>
<context>
    <name>YearFigures</name>
    <message>
        <source>The access log &quot;%1&quot; could not be read: %2</source>
        <translation>Non è stato possibile leggere il registro &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>YearOverview</name>
    <message>
        <source>Year overview</source>
        <translation>Riepilogo annuale</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>Budget</translation>
    </message>
    <message>
        <source>Costs and time online of the last twelve months</source>
        <translation>Costi e tempo online degli ultimi dodici mesi</translation>
    </message>
    <message>
        <source>&amp;Save as PNG...</source>
        <translation>&amp;Salva come PNG...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>The last twelve months</source>
        <translation>Gli ultimi dodici mesi</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telefono</translation>
    </message>
    <message>
        <source>ISP</source>
        <translation>Provider</translation>
    </message>
    <message>
        <source>Hours online</source>
        <translation>Ore online</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Costo</translation>
    </message>
    <message>
        <source>

Its month shows no calls.</source>
        <translation>

Il suo mese non mostra chiamate.</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mese</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totale</translation>
    </message>
    <message>
        <source>A bar for each month&apos;s cost, the telephone&apos;s and the ISP&apos;s stacked, against a budget of %1 a month, and a line of the hours online.</source>
        <translation>Una barra per il costo di ogni mese, telefono e provider sovrapposti, rispetto a un budget di %1 al mese, e una linea delle ore online.</translation>
    </message>
    <message>
        <source>A bar for each month&apos;s cost, the telephone&apos;s and the ISP&apos;s stacked, and a line of the hours online.</source>
        <translation>Una barra per il costo di ogni mese, telefono e provider sovrapposti, e una linea delle ore online.</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dati</translation>
    </message>
    <message>
        <source>Data used (MB)</source>
        <translation>Dati usati (MB)</translation>
    </message>
    <message>
        <source>Data used</source>
        <translation>Dati usati</translation>
    </message>
    <message>
        <source> The data&apos;s cost is stacked on them, and a second line shows the data used.</source>
        <translation> Il costo dei dati vi si aggiunge, e una seconda linea mostra i dati usati.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Dialtaly is already running with its files in &quot;%1&quot;.</source>
        <translation>Dialtaly è già in esecuzione con i suoi file in &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>No lock file can be made in &quot;%1&quot;, so Dialtaly cannot tell a copy started from another place.</source>
        <translation>In &quot;%1&quot; non si può creare un file di blocco, quindi Dialtaly non riconosce una copia avviata da un&apos;altra posizione.</translation>
    </message>
    <message>
        <source>A second copy started here brings this one to the front.</source>
        <translation>Una seconda copia avviata qui porta questa in primo piano.</translation>
    </message>
    <message>
        <source>Dialtaly seems to be running here but does not answer (its files are in &quot;%1&quot;).</source>
        <translation>Dialtaly sembra in esecuzione qui ma non risponde (i suoi file sono in &quot;%1&quot;).</translation>
    </message>
</context>
</TS>
