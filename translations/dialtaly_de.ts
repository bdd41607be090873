<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source> About Dialtaly...</source>
        <translation> Über Dialtaly...</translation>
    </message>
    <message>
        <source>Written by the Dialtaly team</source>
        <translation>Geschrieben vom Dialtaly-Team</translation>
    </message>
    <message>
        <source>Distributed by Dialtaly Software</source>
        <translation>Vertrieb: Dialtaly Software</translation>
    </message>
    <message>
        <source>Free to use and to pass on. Figures are estimates: your telephone bill is the final word.</source>
        <translation>Frei zu nutzen und weiterzugeben. Alle Beträge geschätzt; es gilt Ihre Rechnung.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Dialtaly icon</source>
        <translation>Dialtaly-Symbol</translation>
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
        <translation> Das Programm wurde beim letzten <byte value="xd"/>
 Mal unerwartet beendet, ohne das <byte value="xd"/>
 Verbindungsprotokoll zu speichern. <byte value="xd"/>
 Jetzt speichern?<byte value="xd"/>
</translation>
    </message>
    <message>
        <source> The call could not be added to the <byte value="xd"/>
 access log last time, so it was kept. <byte value="xd"/>
 Do you want to add it now?<byte value="xd"/>
</source>
        <translation> Die Verbindung konnte letztes Mal <byte value="xd"/>
 nicht ins Protokoll eingetragen werden <byte value="xd"/>
 und wurde aufbewahrt. <byte value="xd"/>
 Jetzt eintragen?<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>The call in progress could not be saved to &quot;%1&quot;:
%2

If Dialtaly stops unexpectedly, this call cannot be recovered. Saving is tried again at every autosave.</source>
        <translation>Die laufende Verbindung konnte nicht in „%1“ gesichert werden:
%2

Wird Dialtaly unerwartet beendet, ist diese Verbindung verloren. Bei jeder automatischen Sicherung wird es erneut versucht.</translation>
    </message>
    <message>
        <source>The stopped call could not be saved to &quot;%1&quot;:
%2

If Dialtaly stops before the call is recorded, it is lost.</source>
        <translation>Die beendete Verbindung konnte nicht in „%1“ gesichert werden:
%2

Wird Dialtaly beendet, bevor sie eingetragen ist, geht sie verloren.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, left by an earlier call, could not be settled: %2</source>
        <translation>„%1“, von einer früheren Verbindung übrig, konnte nicht abgeschlossen werden: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be written: %2</source>
        <translation>„%1“ konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be renamed to &quot;%2&quot;: %3</source>
        <translation>„%1“ konnte nicht in „%2“ umbenannt werden: %3</translation>
    </message>
    <message>
        <source>The call was added to the access log, but &quot;%1&quot; could not be removed:
%2</source>
        <translation>Die Verbindung wurde ins Protokoll eingetragen, aber „%1“ konnte nicht entfernt werden:
%2</translation>
    </message>
    <message>
        <source>The call was added to the access log, but an earlier copy of it in &quot;%1&quot; could not be removed:
%2

Answer No when Dialtaly offers it at its next start.</source>
        <translation>Die Verbindung wurde ins Protokoll eingetragen, aber eine frühere Kopie in „%1“ konnte nicht entfernt werden:
%2

Antworten Sie mit Nein, wenn Dialtaly sie beim nächsten Start anbietet.</translation>
    </message>
    <message>
        <source>The call could not be added to the access log &quot;%1&quot;:
%2

</source>
        <translation>Die Verbindung konnte nicht ins Protokoll „%1“ eingetragen werden:
%2

</translation>
    </message>
    <message>
        <source>It could not be kept in &quot;%1&quot; either, so it is not recorded.</source>
        <translation>Sie konnte auch nicht in „%1“ aufbewahrt werden und ist daher nicht erfasst.</translation>
    </message>
    <message>
        <source>It is kept in &quot;%1&quot; and will be offered again when Dialtaly next starts.</source>
        <translation>Sie wird in „%1“ aufbewahrt und beim nächsten Start von Dialtaly erneut angeboten.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be removed:
%2

Dialtaly will offer to record this call at its next start.</source>
        <translation>„%1“ konnte nicht entfernt werden:
%2

Dialtaly bietet beim nächsten Start an, diese Verbindung einzutragen.</translation>
    </message>
    <message>
        <source>Record this call?</source>
        <translation>Verbindung eintragen?</translation>
    </message>
    <message>
        <source> Do you want to add this 
<byte value="xd"/> call to the access log? </source>
        <translation> Möchten Sie diese Verbindung 
<byte value="xd"/> ins Protokoll eintragen? </translation>
    </message>
    <message>
        <source>&quot;%1&quot;, which holds a call that was not recorded, could not be read:
%2

The file is left in place.</source>
        <translation>„%1“ mit einer nicht eingetragenen Verbindung konnte nicht gelesen werden:
%2

Die Datei bleibt, wo sie ist.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was left by a call that was not recorded, but it is damaged and holds no call to add to the access log.

</source>
        <translation>„%1“ stammt von einer nicht eingetragenen Verbindung, ist aber beschädigt und enthält keine Verbindung, die sich eintragen ließe.

</translation>
    </message>
    <message>
        <source>The file has been removed.</source>
        <translation>Die Datei wurde entfernt.</translation>
    </message>
    <message>
        <source>It could not be removed:
%1</source>
        <translation>Sie konnte nicht entfernt werden:
%1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be removed:
%2</source>
        <translation>„%1“ konnte nicht entfernt werden:
%2</translation>
    </message>
    <message>
        <source>it holds no call</source>
        <translation>sie enthält keine Verbindung</translation>
    </message>
    <message>
        <source>it could not be moved aside</source>
        <translation>sie konnte nicht beiseitegelegt werden</translation>
    </message>
    <message>
        <source>It could not be kept either, so it is not recorded.</source>
        <translation>Sie konnte auch nicht aufbewahrt werden und ist daher nicht erfasst.</translation>
    </message>
    <message>
        <source>The call that was being added to the access log &quot;%1&quot; when Dialtaly stopped could not be finished:
%2

It is kept in &quot;%3&quot;, and Dialtaly tries again at its next start.</source>
        <translation>Die Verbindung, die beim Beenden von Dialtaly gerade ins Protokoll „%1“ eingetragen wurde, konnte nicht fertig eingetragen werden:
%2

Sie wird in „%3“ aufbewahrt; Dialtaly versucht es beim nächsten Start erneut.</translation>
    </message>
    <message>
        <source> The call started on %1 at %2, <byte value="xd"/>
 lasted %3 and cost %4.<byte value="xd"/>
</source>
        <translation> Die Verbindung begann am %1 um %2, <byte value="xd"/>
 dauerte %3 und kostete %4.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a call that Dialtaly kept: %2.

It is not offered for the access log, and the file is left as it is.</source>
        <translation>„%1“ ist keine Verbindung, die Dialtaly aufbewahrt hat: %2.

Er wird nicht zum Eintragen ins Verbindungsprotokoll angeboten, und die Datei bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>it holds more than one call, as an access log does</source>
        <translation>sie enthält mehr als eine Verbindung, wie ein Verbindungsprotokoll</translation>
    </message>
    <message>
        <source>The call was added to the access log, but the bytes it moved could not be written to &quot;%1&quot;:
%2</source>
        <translation>Die Verbindung wurde ins Protokoll eingetragen, aber die Bytes, die sie übertragen hat, konnten nicht in „%1“ geschrieben werden:
%2</translation>
    </message>
</context>
<context>
    <name>Budget</name>
    <message>
        <source>The budget file &quot;%1&quot; cannot be used:
%2

The budget is taken as %3 until a new one is set with Edit &gt; Budget.</source>
        <translation>Die Budgetdatei „%1“ ist nicht verwendbar:
%2

Als Budget gilt %3, bis unter Bearbeiten &gt; Budget ein neues festgelegt wird.</translation>
    </message>
    <message>
        <source>it does not begin with a number</source>
        <translation>sie beginnt nicht mit einer Zahl</translation>
    </message>
    <message>
        <source>it holds %1, and a budget is more than 0 and at most %2</source>
        <translation>sie enthält %1, ein Budget ist aber größer als 0 und höchstens %2</translation>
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
        <translation>Ausblenden</translation>
    </message>
</context>
<context>
    <name>CallMeter</name>
    <message>
        <source>Call costs%1p a minute</source>
        <extracomment>%1 is the rate in pence with a blank before it (&quot; 1.65&quot;): &quot;Call costs 1.65p a minute&quot;.</extracomment>
        <translation>Tarif:%1 ct pro Minute</translation>
    </message>
</context>
<context>
    <name>CallSession</name>
    <message>
        <source>The settings file &quot;%1&quot; could not be used: %2.</source>
        <translation>Die Einstellungsdatei „%1“ ist nicht verwendbar: %2.</translation>
    </message>
    <message>
        <source>Your clock and update settings could not be saved to &quot;%1&quot;: %2.</source>
        <translation>Ihre Uhr- und Aktualisierungseinstellungen konnten nicht in „%1“ gespeichert werden: %2.</translation>
    </message>
</context>
<context>
    <name>CallTray</name>
    <message>
        <source>&amp;Start timer</source>
        <translation>Timer &amp;starten</translation>
    </message>
    <message>
        <source>S&amp;top timer</source>
        <translation>Timer s&amp;toppen</translation>
    </message>
    <message>
        <source>S&amp;how Dialtaly</source>
        <translation>Dialtaly &amp;zeigen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
</context>
<context>
    <name>Charges</name>
    <message>
        <source> Telephone Charges</source>
        <translation> Telefongebühren</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Starting at 0000am (midnight), enter the start time and cost per minute of the telephone call for each period.</source>
        <translation>Geben Sie ab 0000 (Mitternacht) für jeden Zeitabschnitt die Anfangszeit und die Gebühr je Minute ein.</translation>
    </message>
    <message>
        <source>Telephone charges</source>
        <translation>Telefongebühren</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Anfangszeit</translation>
    </message>
    <message>
        <source>Pence per minute</source>
        <translation>Cent pro Minute</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Ab:</translation>
    </message>
    <message>
        <source>Cost:</source>
        <translation>Preis:</translation>
    </message>
    <message>
        <source> Minimum cost of a call:</source>
        <translation> Mindestgebühr:</translation>
    </message>
    <message>
        <source>pence</source>
        <translation>Cent</translation>
    </message>
    <message>
        <source>&amp;Next Day</source>
        <translation>&amp;Nächster Tag</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>In the Start Time column, enter 0000 (that&apos;s 00:00am) and the cost of a call in pence per minute. If the rate changes during the day, then enter the time at which it changes and the new cost. Always enter times using a 24-hour clock, so 8am is 0800 and 6.30pm is 1830.</source>
        <translation>Geben Sie in der Spalte Anfangszeit 0000 (also 0:00 Uhr) ein und dazu die Gebühr in Cent pro Minute. Ändert sich der Tarif im Lauf des Tages, geben Sie die Uhrzeit der Änderung und die neue Gebühr ein. Uhrzeiten werden immer im 24-Stunden-Format eingegeben: 8 Uhr ist 0800, 18:30 Uhr ist 1830.</translation>
    </message>
    <message>
        <source>For instance, during weekdays, BT charges %1p per minute between 8am and 6pm. Outside these hours it costs %2p per minute. Here&apos;s what you should enter:</source>
        <translation>Beispiel: Werktags berechnet Ihre Telefongesellschaft zwischen 8 und 18 Uhr %1 Cent pro Minute, außerhalb dieser Zeit %2 Cent pro Minute. Das geben Sie ein:</translation>
    </message>
    <message>
        <source>Start: 0000                          Cost: %1
Start: 0800                          Cost: %2
Start: 1800                          Cost: %1</source>
        <extracomment>The boxes&apos; two captions in front of what to type, as in the boxes above.</extracomment>
        <translation>Ab: 0000                             Preis: %1
Ab: 0800                             Preis: %2
Ab: 1800                             Preis: %1</translation>
    </message>
    <message>
        <source>At weekends there is just one rate all day, so it is simply:</source>
        <translation>Am Wochenende gilt den ganzen Tag nur ein Tarif, also einfach:</translation>
    </message>
    <message>
        <source>Start: 0000                          Cost: %1</source>
        <translation>Ab: 0000                             Preis: %1</translation>
    </message>
    <message>
        <source>Enter pence per minute from 0 to %1, such as %2</source>
        <translation>Cent pro Minute von 0 bis %1 eingeben, z. B. %2</translation>
    </message>
    <message>
        <source>Enter a time of day as four figures, 0000 to 2359, such as 0800 or 1830</source>
        <translation>Uhrzeit vierstellig eingeben, 0000 bis 2359, z. B. 0800 oder 1830</translation>
    </message>
    <message>
        <source>Enter pence from 0 to %1, such as 5 or %2</source>
        <translation>Cent von 0 bis %1 eingeben, z. B. 5 oder %2</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Fertig</translation>
    </message>
    <message>
        <source>Telephone charges not saved</source>
        <translation>Telefongebühren nicht gespeichert</translation>
    </message>
    <message>
        <source>The telephone charges could not be saved to &quot;%1&quot;: %2.

The file is unchanged. Press &quot;Done&quot; to try again, or &quot;Cancel&quot; to leave the charges as they were.</source>
        <translation>Die Telefongebühren konnten nicht in „%1“ gespeichert werden: %2.

Die Datei ist unverändert. Klicken Sie auf „Fertig“, um es erneut zu versuchen, oder auf „Abbrechen“, um die Gebühren zu lassen, wie sie waren.</translation>
    </message>
    <message>
        <source>Minimum cost of a call in pence</source>
        <translation>Mindestgebühr einer Verbindung in Cent</translation>
    </message>
    <message>
        <source>%1, start time of rate %2</source>
        <translation>%1, Beginn von Tarif %2</translation>
    </message>
    <message>
        <source>%1, pence per minute of rate %2</source>
        <translation>%1, Cent pro Minute von Tarif %2</translation>
    </message>
    <message>
        <source>%1, pence per minute from %2</source>
        <translation>%1, Cent pro Minute ab %2</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>the minimum cost of a call</source>
        <translation>Mindestgebühr</translation>
    </message>
    <message>
        <source>Your changes are not saved yet: %1.

Keep saves them now and leaves the other days as they were. Discard leaves the telephone charges as they were. Go back returns to the editor.</source>
        <extracomment>%1 lists what was changed: day names, and perhaps the minimum cost, with commas.</extracomment>
        <translation>Ihre Änderungen sind noch nicht gespeichert: %1.

„Behalten“ speichert sie jetzt und lässt die übrigen Tage, wie sie waren. „Verwerfen“ lässt die Telefongebühren, wie sie waren. „Zurück“ führt zurück in den Editor.</translation>
    </message>
    <message>
        <source>Keep the changes?</source>
        <translation>Änderungen behalten?</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe zeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Die Version zeigen und beenden.</translation>
    </message>
    <message>
        <source>Print this month&apos;s figures as the &quot;This month&quot; panel shows them, and the running call, then exit. Writes nothing.</source>
        <translation>Die Zahlen dieses Monats wie im Bereich „Dieser Monat“ und die laufende Verbindung ausgeben, dann beenden. Schreibt nichts.</translation>
    </message>
    <message>
        <source>With --status: print the figures as JSON, with plain numbers (amounts in the currency&apos;s units, times in seconds).</source>
        <translation>Mit --status: die Zahlen als JSON ausgeben, als reine Zahlen (Beträge in der Einheit der Währung, Zeiten in Sekunden).</translation>
    </message>
    <message>
        <source>Start a call in the copy running on the data folder; with none running, start Dialtaly and the call.</source>
        <translation>Eine Verbindung in der Kopie starten, die mit dem Datenordner läuft; läuft keine, Dialtaly und die Verbindung starten.</translation>
    </message>
    <message>
        <source>Stop the call in the copy running on the data folder, which then asks whether to record it.</source>
        <translation>Die Verbindung in der Kopie stoppen, die mit dem Datenordner läuft; diese fragt dann, ob sie eingetragen werden soll.</translation>
    </message>
    <message>
        <source>Start the call in the copy running on the data folder, or stop it if one runs.</source>
        <translation>Die Verbindung in der Kopie starten, die mit dem Datenordner läuft, oder sie stoppen, wenn eine läuft.</translation>
    </message>
    <message>
        <source>Keep and read the access logs, tariffs and settings in DIR instead of the folder Dialtaly chooses.</source>
        <translation>Verbindungsprotokolle, Tarife und Einstellungen in ORDNER statt in dem von Dialtaly gewählten Ordner führen und lesen.</translation>
    </message>
    <message>
        <source>DIR</source>
        <translation>ORDNER</translation>
    </message>
    <message>
        <source>Dialtaly times your calls online and works out what they cost, by your telephone tariff and your ISP&apos;s plan, against a monthly budget. Without options it opens its window.</source>
        <translation>Dialtaly misst die Dauer Ihrer Verbindungen ins Internet und berechnet ihre Kosten nach Ihrem Telefontarif und Ihrem Providertarif, gemessen an einem Monatsbudget. Ohne Optionen öffnet es sein Fenster.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>%1 and %2 cannot go together.</source>
        <translation>%1 und %2 lassen sich nicht kombinieren.</translation>
    </message>
    <message>
        <source>--json goes with --status.</source>
        <translation>--json geht nur mit --status.</translation>
    </message>
    <message>
        <source>--data-dir needs a folder.</source>
        <translation>--data-dir braucht einen Ordner.</translation>
    </message>
    <message>
        <source>Dialtaly is not running with its files in &quot;%1&quot;.</source>
        <translation>Dialtaly läuft nicht mit seinen Dateien in „%1“.</translation>
    </message>
    <message>
        <source>Dialtaly seems to be running here but does not answer (its files are in &quot;%1&quot;).</source>
        <translation>Dialtaly scheint hier zu laufen, antwortet aber nicht (seine Dateien liegen in „%1“).</translation>
    </message>
    <message>
        <source>The copy of Dialtaly running with its files in &quot;%1&quot; does not take this request.</source>
        <translation>Die Kopie von Dialtaly, die mit ihren Dateien in „%1“ läuft, nimmt diese Anfrage nicht an.</translation>
    </message>
    <message>
        <source>The call is started.</source>
        <translation>Die Verbindung ist gestartet.</translation>
    </message>
    <message>
        <source>The call is stopped; Dialtaly asks whether to record it.</source>
        <translation>Die Verbindung ist gestoppt; Dialtaly fragt, ob sie eingetragen werden soll.</translation>
    </message>
    <message>
        <source>A call is running already.</source>
        <translation>Es läuft bereits eine Verbindung.</translation>
    </message>
    <message>
        <source>No call is running.</source>
        <translation>Es läuft keine Verbindung.</translation>
    </message>
    <message>
        <source>Dialtaly waits for an answer in one of its windows; the call is left as it is.</source>
        <translation>Dialtaly wartet in einem seiner Fenster auf eine Antwort; die Verbindung bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>There is no folder &quot;%1&quot;.</source>
        <translation>Es gibt keinen Ordner „%1“.</translation>
    </message>
</context>
<context>
    <name>CompareTariffs</name>
    <message>
        <source>Compare tariffs</source>
        <translation>Tarife vergleichen</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Verbindungen</translation>
    </message>
    <message>
        <source>Time online</source>
        <translation>Online-Zeit</translation>
    </message>
    <message>
        <source>Telephone as recorded</source>
        <translation>Telefon laut Protokoll</translation>
    </message>
    <message>
        <source>Telephone now</source>
        <translation>Telefon jetzt</translation>
    </message>
    <message>
        <source>ISP now</source>
        <translation>Provider jetzt</translation>
    </message>
    <message>
        <source>Total now</source>
        <translation>Summe jetzt</translation>
    </message>
    <message>
        <source>Telephone alternative</source>
        <translation>Telefon Alternative</translation>
    </message>
    <message>
        <source>ISP alternative</source>
        <translation>Provider Alternative</translation>
    </message>
    <message>
        <source>Total alternative</source>
        <translation>Summe Alternative</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Differenz</translation>
    </message>
    <message>
        <source>Costs of the last twelve months on both offers</source>
        <translation>Kosten der letzten zwölf Monate mit beiden Angeboten</translation>
    </message>
    <message>
        <source>Monthly totals on both offers</source>
        <translation>Monatssummen mit beiden Angeboten</translation>
    </message>
    <message>
        <source>&amp;Telephone tariff...</source>
        <translation>&amp;Telefontarif...</translation>
    </message>
    <message>
        <source>&amp;ISP plan...</source>
        <translation>&amp;Providertarif...</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Save as PNG...</source>
        <translation>Als PNG &amp;speichern...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>

Its month shows no calls.</source>
        <translation>

Der Monat zeigt keine Verbindungen.</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Total a month</source>
        <translation>Summe je Monat</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <source>Alternative</source>
        <translation>Alternative</translation>
    </message>
    <message>
        <source>Both compared telephone columns are priced afresh from each call&apos;s start and length, each second at the rate in force then; &quot;as recorded&quot; is what the meter recorded, which can differ by a few pence around a change of rate.</source>
        <translation>Beide verglichenen Telefonspalten werden aus Beginn und Dauer jeder Verbindung neu berechnet, jede Sekunde zum dann geltenden Tarif; „laut Protokoll“ ist, was der Zähler erfasst hat, und kann um einen Tarifwechsel herum um einige Cent abweichen.</translation>
    </message>
    <message>
        <source> %1 log line could not be read as a call and is left out.</source>
        <translation> %1 Protokollzeile ließ sich nicht als Verbindung lesen und bleibt unberücksichtigt.</translation>
    </message>
    <message>
        <source> %1 log lines could not be read as a call and are left out.</source>
        <translation> %1 Protokollzeilen ließen sich nicht als Verbindung lesen und bleiben unberücksichtigt.</translation>
    </message>
    <message>
        <source>the one in use</source>
        <translation>der verwendete</translation>
    </message>
    <message>
        <source>Alternative telephone tariff: %1
Alternative ISP plan: %2</source>
        <translation>Alternativer Telefontarif: %1
Alternativer Providertarif: %2</translation>
    </message>
    <message>
        <source>Choose a telephone tariff</source>
        <translation>Telefontarif wählen</translation>
    </message>
    <message>
        <source>Telephone tariffs (*.txt);;All files (*)</source>
        <translation>Telefontarife (*.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Choose an ISP plan</source>
        <translation>Providertarif wählen</translation>
    </message>
    <message>
        <source>ISP plans (*.txt);;All files (*)</source>
        <translation>Providertarife (*.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Working out the figures...</source>
        <translation>Die Zahlen werden berechnet...</translation>
    </message>
    <message>
        <source>A pair of bars for each month: its total on the offer in use and on the alternative.</source>
        <translation>Zwei Balken für jeden Monat: seine Summe mit dem verwendeten Angebot und mit der Alternative.</translation>
    </message>
    <message>
        <source>Data used</source>
        <translation>Genutzte Daten</translation>
    </message>
    <message>
        <source>Data now</source>
        <translation>Daten jetzt</translation>
    </message>
    <message>
        <source>Data alternative</source>
        <translation>Daten Alternative</translation>
    </message>
    <message>
        <source>Alternative data charges: %1</source>
        <translation>Alternative Datengebühren: %1</translation>
    </message>
    <message>
        <source>Choose data charges</source>
        <translation>Datengebühren wählen</translation>
    </message>
    <message>
        <source>Data charges (*.txt);;All files (*)</source>
        <translation>Datengebühren (*.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>&amp;Data charges...</source>
        <translation>&amp;Datengebühren...</translation>
    </message>
    <message>
        <source>Alternative data charges</source>
        <translation>Alternative Datengebühren</translation>
    </message>
</context>
<context>
    <name>DataCharges</name>
    <message>
        <source> Data Charges</source>
        <translation> Datengebühren</translation>
    </message>
    <message>
        <source>Data Charges</source>
        <translation>Datengebühren</translation>
    </message>
    <message>
        <source>Cha&amp;rge for the data each call moves</source>
        <translation>Daten jedes Anrufs be&amp;rechnen</translation>
    </message>
    <message>
        <source>Price by time of day</source>
        <translation>Preis nach Tageszeit</translation>
    </message>
    <message>
        <source>&amp;Day:</source>
        <translation>&amp;Tag:</translation>
    </message>
    <message>
        <source>Pence per unit</source>
        <translation>Cent pro Einheit</translation>
    </message>
    <message>
        <source>Units and allowance</source>
        <translation>Einheit und Inklusivvolumen</translation>
    </message>
    <message>
        <source>MB (%1 bytes)</source>
        <translation>MB (%1 Byte)</translation>
    </message>
    <message>
        <source>MiB (%1 bytes)</source>
        <translation>MiB (%1 Byte)</translation>
    </message>
    <message>
        <source>&amp;Unit:</source>
        <translation>&amp;Einheit:</translation>
    </message>
    <message>
        <source>&amp;Block a call is rounded up to:</source>
        <translation>&amp;Block (je Anruf aufgerundet):</translation>
    </message>
    <message>
        <source>Allowance a month, in units</source>
        <translation>Inklusivvolumen pro Monat, in Einheiten</translation>
    </message>
    <message>
        <source>&amp;Allowance a month, in units:</source>
        <translation>&amp;Inklusiv pro Monat, Einheiten:</translation>
    </message>
    <message>
        <source>Price over the allowance, in pence per unit</source>
        <translation>Preis über dem Inklusivvolumen, in Cent pro Einheit</translation>
    </message>
    <message>
        <source>Price o&amp;ver it, pence per unit:</source>
        <translation>Preis &amp;darüber, Cent pro Einheit:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Dialtaly counts the bytes each call moves on its connection, as your provider does, other programs&apos; traffic included. Switched on, their price is added to the call&apos;s and the month&apos;s costs.</source>
        <translation>Dialtaly zählt die Bytes, die jeder Anruf über seine Verbindung bewegt, wie Ihr Anbieter auch, den Verkehr anderer Programme eingeschlossen. Eingeschaltet wird ihr Preis zu den Kosten des Anrufs und des Monats addiert.</translation>
    </message>
    <message>
        <source>For each day, enter the start time of each band (0800 for 8 am) and its price per unit; a price of 0 makes a free band, such as free night hours. A call that runs over a start time pays each part at its own price.</source>
        <translation>Geben Sie für jeden Tag die Anfangszeit jedes Tarifs (0800 für 8 Uhr) und seinen Preis pro Einheit ein; ein Preis von 0 ergibt einen kostenlosen Tarif, etwa für freie Nachtstunden. Ein Anruf über eine Anfangszeit hinweg zahlt jeden Teil zu seinem Preis.</translation>
    </message>
    <message>
        <source>A call&apos;s bytes are rounded up to the block. An allowance the plan includes each month is used by the calls in their order; bytes over it pay the price over it, and bytes in a free band use none of it. With no allowance, the bands&apos; prices apply.</source>
        <translation>Die Bytes eines Anrufs werden auf den Block aufgerundet. Ein Inklusivvolumen des Tarifs wird jeden Monat von den Anrufen in ihrer Reihenfolge verbraucht; Bytes darüber zahlen den Preis darüber, Bytes in einem kostenlosen Tarif verbrauchen nichts davon. Ohne Inklusivvolumen gelten die Preise der Tarife.</translation>
    </message>
    <message>
        <source>Unticked, data is not charged and the prices are kept for another time.</source>
        <translation>Ohne Häkchen werden Daten nicht berechnet, und die Preise bleiben für später erhalten.</translation>
    </message>
    <message>
        <source>The data charges file &quot;%1&quot; cannot be read: %2.

Start again from the default data charges, switched off? The damaged file will be kept beside it.</source>
        <translation>Die Datei der Datengebühren „%1“ kann nicht gelesen werden: %2.

Mit den voreingestellten Datengebühren neu beginnen, ausgeschaltet? Die beschädigte Datei wird daneben aufbewahrt.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keiner</translation>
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
        <translation>%1 Byte</translation>
    </message>
    <message>
        <source>%1, pence per unit of rate %2</source>
        <translation>%1, Cent pro Einheit von Tarif %2</translation>
    </message>
    <message>
        <source>Enter pence per unit from 0 to %1, such as %2</source>
        <translation>Geben Sie Cent pro Einheit von 0 bis %1 ein, etwa %2</translation>
    </message>
    <message>
        <source>Enter units from 0 to %1, such as %2</source>
        <translation>Geben Sie Einheiten von 0 bis %1 ein, etwa %2</translation>
    </message>
    <message>
        <source>Data charges not saved</source>
        <translation>Datengebühren nicht gespeichert</translation>
    </message>
    <message>
        <source>The data charges could not be saved to &quot;%1&quot;: %2.

The file is unchanged. Press &quot;OK&quot; to try again, or &quot;Cancel&quot; to leave the charges as they were.</source>
        <translation>Die Datengebühren konnten nicht in „%1“ gespeichert werden: %2.

Die Datei ist unverändert. Drücken Sie „OK“, um es erneut zu versuchen, oder „Abbrechen“, um die Gebühren zu lassen, wie sie waren.</translation>
    </message>
</context>
<context>
    <name>DataDir</name>
    <message>
        <source>Dialtaly keeps its files in &quot;%1&quot;, because its own folder &quot;%2&quot; cannot be written. Access logs, tariffs and settings in &quot;%2&quot; are not used; copy them into &quot;%1&quot; to go on with them.</source>
        <translation>Dialtaly legt seine Dateien in „%1“ ab, weil in den eigenen Ordner „%2“ nicht geschrieben werden kann. Protokolle, Tarife und Einstellungen in „%2“ werden nicht verwendet; kopieren Sie sie nach „%1“, um mit ihnen weiterzuarbeiten.</translation>
    </message>
    <message>
        <source>

The call left waiting in %1 is not copied yet, as another call waits in &quot;%2&quot;; it is copied at a start once that one is dealt with.</source>
        <translation>

Die in %1 wartende Verbindung wird noch nicht kopiert, da in „%2“ bereits eine andere wartet; sie wird bei einem Start kopiert, sobald jene erledigt ist.</translation>
    </message>
    <message>
        <source>

The calls left waiting in %1 are not copied yet, as another call waits in &quot;%2&quot;; they are copied at a start once that one is dealt with.</source>
        <translation>

Die in %1 wartenden Verbindungen werden noch nicht kopiert, da in „%2“ bereits eine andere wartet; sie werden bei einem Start kopiert, sobald jene erledigt ist.</translation>
    </message>
    <message>
        <source>

The call left waiting in %1 has been copied there, and you are asked about recording it next.</source>
        <translation>

Die in %1 wartende Verbindung wurde dorthin kopiert; gleich werden Sie gefragt, ob sie eingetragen werden soll.</translation>
    </message>
    <message>
        <source>

The %1 calls left waiting in %2 have been copied there, and you are asked about recording each next.</source>
        <translation>

Die %1 in %2 wartenden Verbindungen wurden dorthin kopiert; gleich werden Sie zu jeder gefragt, ob sie eingetragen werden soll.</translation>
    </message>
    <message>
        <source>

The call left waiting in &quot;%1&quot; could not be copied there: %2. It is tried again at the next start.</source>
        <translation>

Die in „%1“ wartende Verbindung konnte nicht dorthin kopiert werden: %2. Beim nächsten Start wird es erneut versucht.</translation>
    </message>
    <message>
        <source>

The call left waiting in &quot;%1&quot; could not be copied there: %2. The calls waiting there are tried again at the next start.</source>
        <translation>

Die in „%1“ wartende Verbindung konnte nicht dorthin kopiert werden: %2. Die dort wartenden Verbindungen werden beim nächsten Start erneut versucht.</translation>
    </message>
</context>
<context>
    <name>DataTariff</name>
    <message>
        <source>it ends after %1 of its %2 numbers</source>
        <translation>sie endet nach %1 ihrer %2 Zahlen</translation>
    </message>
    <message>
        <source>number %1 of %2 is missing or not a number</source>
        <translation>Zahl %1 von %2 fehlt oder ist keine Zahl</translation>
    </message>
    <message>
        <source>number %1 of %2, %3, is not %4</source>
        <translation>Zahl %1 von %2, %3, ist nicht %4</translation>
    </message>
    <message>
        <source>a price of 0 to %1 pence a unit</source>
        <translation>ein Preis von 0 bis %1 Cent pro Einheit</translation>
    </message>
    <message>
        <source>0 (off) or 1 (on)</source>
        <translation>0 (aus) oder 1 (ein)</translation>
    </message>
    <message>
        <source>a unit of 1000000 bytes (MB) or 1048576 bytes (MiB)</source>
        <translation>eine Einheit von 1000000 Byte (MB) oder 1048576 Byte (MiB)</translation>
    </message>
    <message>
        <source>a block of 1 to %1 bytes</source>
        <translation>ein Block von 1 bis %1 Byte</translation>
    </message>
    <message>
        <source>an allowance of 0 to %1 units</source>
        <translation>ein Inklusivvolumen von 0 bis %1 Einheiten</translation>
    </message>
</context>
<context>
    <name>DesktopOpener</name>
    <message>
        <source>xdg-open did not understand what it was asked</source>
        <translation>xdg-open hat den Auftrag nicht verstanden</translation>
    </message>
    <message>
        <source>xdg-open found no such file or folder</source>
        <translation>xdg-open fand keine solche Datei und keinen solchen Ordner</translation>
    </message>
    <message>
        <source>xdg-open found no program set up to open it</source>
        <translation>xdg-open fand kein Programm, das dafür eingerichtet ist</translation>
    </message>
    <message>
        <source>the program xdg-open chose could not open it</source>
        <translation>das von xdg-open gewählte Programm konnte es nicht öffnen</translation>
    </message>
    <message>
        <source>xdg-open ended with status %1</source>
        <translation>xdg-open endete mit Status %1</translation>
    </message>
    <message>
        <source>the desktop has no program set up to open it</source>
        <translation>auf dem Desktop ist kein Programm dafür eingerichtet</translation>
    </message>
    <message>
        <source>xdg-open stopped unexpectedly</source>
        <translation>xdg-open wurde unerwartet beendet</translation>
    </message>
    <message>
        <source>xdg-open could not be started: %1</source>
        <translation>xdg-open konnte nicht gestartet werden: %1</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>The data charges file &quot;%1&quot; cannot be read: %2.
Data is not charged until it is mended.</source>
        <translation>Die Datei der Datengebühren „%1“ kann nicht gelesen werden: %2.
Daten werden nicht berechnet, bis sie repariert ist.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Standardwerte wiederherstellen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not replaced with the defaults, as a copy of it could not be kept as &quot;%2&quot;: %3.</source>
        <translation>„%1“ wurde nicht durch die Standardwerte ersetzt, da keine Kopie als „%2“ aufbewahrt werden konnte: %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be removed: %2.</source>
        <translation>„%1“ konnte nicht entfernt werden: %2.</translation>
    </message>
    <message>
        <source>%1: the part of Dialtaly that draws charts and prints could not be loaded.

%2</source>
        <translation>%1: Der Teil von Dialtaly, der Diagramme zeichnet und druckt, konnte nicht geladen werden.

%2</translation>
    </message>
    <message>
        <source>The year overview cannot be opened</source>
        <translation>Die Jahresübersicht kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>The tariffs cannot be compared</source>
        <translation>Die Tarife können nicht verglichen werden</translation>
    </message>
    <message>
        <source>The log cannot be printed</source>
        <translation>Das Protokoll kann nicht gedruckt werden</translation>
    </message>
</context>
<context>
    <name>ExtrasLoader</name>
    <message>
        <source>not found</source>
        <translation>nicht gefunden</translation>
    </message>
    <message>
        <source>its folder is owned by another user</source>
        <translation>sein Ordner gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>its folder is writable by others</source>
        <translation>sein Ordner ist für andere beschreibbar</translation>
    </message>
    <message>
        <source>a link, not the module itself</source>
        <translation>eine Verknüpfung, nicht das Modul selbst</translation>
    </message>
    <message>
        <source>a FIFO, not a module</source>
        <translation>eine FIFO, kein Modul</translation>
    </message>
    <message>
        <source>not an ordinary file</source>
        <translation>keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>owned by another user</source>
        <translation>gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>writable by others</source>
        <translation>für andere beschreibbar</translation>
    </message>
    <message>
        <source>damaged, or not a module of Dialtaly</source>
        <translation>beschädigt oder kein Modul von Dialtaly</translation>
    </message>
    <message>
        <source>from another version or build of Dialtaly</source>
        <translation>aus einer anderen Version oder einem anderen Build von Dialtaly</translation>
    </message>
</context>
<context>
    <name>FollowConnectionDialog</name>
    <message>
        <source> Follow connection</source>
        <translation> Verbindung verfolgen</translation>
    </message>
    <message>
        <source>&amp;Start and stop the timer with the connection</source>
        <translation>&amp;Timer mit der Verbindung starten und stoppen</translation>
    </message>
    <message>
        <source>Network &amp;interface:</source>
        <translation>&amp;Schnittstelle:</translation>
    </message>
    <message>
        <source>The name &quot;ip link&quot; shows for it: ppp0 for a dial-up modem, wwan0 for a mobile one.</source>
        <translation>Der Name, den „ip link“ dafür zeigt: ppp0 für ein Wählmodem, wwan0 für ein Mobilfunkmodem.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a network interface name: %2.

A name has 1 to 15 letters, digits or signs such as &quot;-&quot; and &quot;_&quot;, like ppp0 or wwan0.</source>
        <translation>„%1“ ist kein Name einer Netzwerkschnittstelle: %2.

Ein Name hat 1 bis 15 Buchstaben, Ziffern oder Zeichen wie „-“ und „_“, etwa ppp0 oder wwan0.</translation>
    </message>
    <message>
        <source>The connection settings could not be saved to &quot;%1&quot;:
%2

They stay as they were.</source>
        <translation>Die Verbindungseinstellungen konnten nicht in „%1“ gespeichert werden:
%2

Sie bleiben, wie sie waren.</translation>
    </message>
</context>
<context>
    <name>FollowGate</name>
    <message>
        <source>The connection &quot;%1&quot; cannot be followed: %2.

Start and stop the timer by hand meanwhile.</source>
        <translation>Die Verbindung „%1“ kann nicht verfolgt werden: %2.

Starten und stoppen Sie den Timer so lange von Hand.</translation>
    </message>
</context>
<context>
    <name>FollowSettings</name>
    <message>
        <source>it is empty</source>
        <translation>er ist leer</translation>
    </message>
    <message>
        <source>it is longer than %1 bytes</source>
        <translation>er ist länger als %1 Byte</translation>
    </message>
    <message>
        <source>&quot;.&quot; and &quot;..&quot; name no interface</source>
        <translation>„.“ und „..“ bezeichnen keine Schnittstelle</translation>
    </message>
    <message>
        <source>it holds a space, &quot;/&quot;, &quot;:&quot; or a control character</source>
        <translation>er enthält ein Leerzeichen, „/“, „:“ oder ein Steuerzeichen</translation>
    </message>
    <message>
        <source>it holds %1 lines, not two</source>
        <translation>sie hat %1 Zeilen statt zwei</translation>
    </message>
    <message>
        <source>its first line is not &quot;Follow=0&quot; or &quot;Follow=1&quot;</source>
        <translation>ihre erste Zeile ist nicht „Follow=0“ oder „Follow=1“</translation>
    </message>
    <message>
        <source>its second line does not begin &quot;Interface=&quot;</source>
        <translation>ihre zweite Zeile beginnt nicht mit „Interface=“</translation>
    </message>
    <message>
        <source>it is not UTF-8 text</source>
        <translation>er ist kein UTF-8-Text</translation>
    </message>
    <message>
        <source>the interface name is not one: %1</source>
        <translation>der Schnittstellenname ist ungültig: %1</translation>
    </message>
    <message>
        <source>The connection settings file &quot;%1&quot; cannot be used:
%2

The timer does not follow the connection until it is set again with Edit &gt; Follow connection.</source>
        <translation>Die Datei mit den Verbindungseinstellungen „%1“ ist nicht verwendbar:
%2

Der Timer folgt der Verbindung erst wieder, wenn sie unter Bearbeiten &gt; Verbindung verfolgen neu eingestellt ist.</translation>
    </message>
</context>
<context>
    <name>GetBudget</name>
    <message>
        <source> How do much do you want to<byte value="xd"/>
 spend on the internet each<byte value="xd"/>
 month? Enter the amount in %1</source>
        <extracomment>Three lines broken by hand to fit the box; %1 is the currency symbol.</extracomment>
        <translation> Wie viel möchten Sie jeden<byte value="xd"/>
 Monat für das Internet<byte value="xd"/>
 ausgeben? Betrag in %1:</translation>
    </message>
    <message>
        <source> Budget</source>
        <translation> Budget</translation>
    </message>
    <message>
        <source>Monthly Budget</source>
        <translation>Monatsbudget</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Enter an amount above 0 and up to %1, such as %2</source>
        <translation>Betrag über 0 und bis %1 eingeben, z. B. %2</translation>
    </message>
    <message>
        <source>The budget could not be saved to &quot;%1&quot;:
%2

The budget stays as it was.</source>
        <translation>Das Budget konnte nicht in „%1“ gespeichert werden:
%2

Es bleibt, wie es war.</translation>
    </message>
    <message>
        <source>Monthly budget in %1</source>
        <translation>Monatsbudget in %1</translation>
    </message>
</context>
<context>
    <name>ISP</name>
    <message>
        <source> ISP Charges</source>
        <translation> Providergebühren</translation>
    </message>
    <message>
        <source>ISP Charges</source>
        <translation>Providergebühren</translation>
    </message>
    <message>
        <source>Enter the monthly charge by your internet service provider, and the number of hours at this rate. (999 hours means unlimited access)</source>
        <translation>Geben Sie die monatliche Grundgebühr Ihres Internetproviders ein und die Stunden, die sie abdeckt. (999 Stunden heißt unbegrenzter Zugang)</translation>
    </message>
    <message>
        <source>Monthly ISP charges</source>
        <translation>Monatliche Providergebühren</translation>
    </message>
    <message>
        <source>hours     %1</source>
        <translation>Std.      %1</translation>
    </message>
    <message>
        <source>fixed cost</source>
        <translation>Grundgebühr</translation>
    </message>
    <message>
        <source>hours @ %1</source>
        <translation>Std. zu %1</translation>
    </message>
    <message>
        <source>per hour</source>
        <translation>pro Stunde</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Your internet service provider (ISP) may offer unlimited access for a fixed fee. In this case you would enter 999 for the hours (the maximum number you can enter), and the fixed cost like this:</source>
        <translation>Ihr Internetprovider bietet vielleicht unbegrenzten Zugang zu einer festen Grundgebühr an. Dann geben Sie bei den Stunden 999 ein (die größte mögliche Zahl) und die Grundgebühr, so:</translation>
    </message>
    <message>
        <source>(Leave the remaining boxes blank)</source>
        <translation>(Die übrigen Felder bleiben leer)</translation>
    </message>
    <message>
        <source>On the other hand, you may pay a small fixed charge for a limited number of hours, and pay an hourly rate for anything over a set time. For instance, you may pay a fixed fee of %1 and get 5 hours free, then anything over that is %2 per hour. Here&apos;s what you&apos;d enter:</source>
        <translation>Oder Sie zahlen eine kleine Grundgebühr für eine begrenzte Stundenzahl und darüber hinaus einen Stundenpreis. Zum Beispiel zahlen Sie %1 Grundgebühr mit 5 Freistunden, und jede weitere Stunde kostet %2. Das geben Sie ein:</translation>
    </message>
    <message>
        <source>Enter hours from 0 to %1, such as 5 or %2</source>
        <translation>Stunden von 0 bis %1 eingeben, z. B. 5 oder %2</translation>
    </message>
    <message>
        <source>Enter an amount from 0 to %1, such as %2</source>
        <translation>Betrag von 0 bis %1 eingeben, z. B. %2</translation>
    </message>
    <message>
        <source>ISP charges not saved</source>
        <translation>Providergebühren nicht gespeichert</translation>
    </message>
    <message>
        <source>The ISP charges could not be saved to &quot;%1&quot;: %2.

The file is unchanged. Press &quot;OK&quot; to try again, or &quot;Cancel&quot; to leave the charges as they were.</source>
        <translation>Die Providergebühren konnten nicht in „%1“ gespeichert werden: %2.

Die Datei ist unverändert. Klicken Sie auf „OK“, um es erneut zu versuchen, oder auf „Abbrechen“, um die Gebühren zu lassen, wie sie waren.</translation>
    </message>
    <message>
        <source>Hours for the fixed cost</source>
        <translation>Stunden zum Festpreis</translation>
    </message>
    <message>
        <source>Fixed cost in %1</source>
        <translation>Festpreis in %1</translation>
    </message>
    <message>
        <source>Hours at the hourly rate</source>
        <translation>Stunden zum Stundenpreis</translation>
    </message>
    <message>
        <source>Cost per hour in %1</source>
        <translation>Kosten pro Stunde in %1</translation>
    </message>
    <message>
        <source>The second row is for the time beyond the hours of the fixed cost: 999 hours @ %1 per hour means each hour over them costs %1.</source>
        <translation>Die zweite Zeile gilt für die Zeit über die Stunden der Grundgebühr hinaus: 999 Std. zu %1 pro Stunde heißt, jede weitere Stunde kostet %1.</translation>
    </message>
    <message>
        <source>999  hours           %1  fixed cost</source>
        <extracomment>What to type into the boxes, lined up under them: %1 is the amount with its currency (&quot;£9.80&quot;, &quot;9,80 €&quot;).</extracomment>
        <translation>999  Std.            %1  Grundgebühr</translation>
    </message>
    <message>
        <source>5  hours            %1  fixed cost
999  hours  @  %2  per hour</source>
        <extracomment>What to type into the boxes, lined up under them: %1 and %2 are the amounts with their currency (&quot;£5.00&quot;, &quot;5,00 €&quot;).</extracomment>
        <translation>5  Std.             %1  Grundgebühr
999  Std.  zu  %2  pro Stunde</translation>
    </message>
</context>
<context>
    <name>LogCsv</name>
    <message>
        <source>the access log &quot;%1&quot; could not be read: %2</source>
        <translation>das Verbindungsprotokoll „%1“ konnte nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>LogExport</name>
    <message>
        <source>Export access log</source>
        <translation>Verbindungsprotokoll exportieren</translation>
    </message>
    <message>
        <source>There is no access log for %1 to export.</source>
        <translation>Für %1 gibt es kein Verbindungsprotokoll zum Exportieren.</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The access log cannot be exported over itself. Choose another name for the CSV file.</source>
        <translation>Das Verbindungsprotokoll kann nicht in sich selbst exportiert werden. Wählen Sie einen anderen Namen für die CSV-Datei.</translation>
    </message>
    <message>
        <source>The access log for %1 was not exported to &quot;%2&quot;: %3.</source>
        <translation>Das Verbindungsprotokoll für %1 wurde nicht nach „%2“ exportiert: %3.</translation>
    </message>
    <message>
        <source>1 call of %1&apos;s access log was exported to:</source>
        <translation>1 Verbindung aus dem Protokoll für %1 wurde exportiert nach:</translation>
    </message>
    <message>
        <source>%1 calls of %2&apos;s access log were exported to:</source>
        <translation>%1 Verbindungen aus dem Protokoll für %2 wurden exportiert nach:</translation>
    </message>
    <message>
        <source>

1 line was not a call and was left out.</source>
        <translation>

1 Zeile war keine Verbindung und wurde ausgelassen.</translation>
    </message>
    <message>
        <source>

%1 lines were not calls and were left out.</source>
        <translation>

%1 Zeilen waren keine Verbindungen und wurden ausgelassen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.

Replace it with the access log for %2?</source>
        <translation>„%1“ ist bereits vorhanden.

Durch das Verbindungsprotokoll für %2 ersetzen?</translation>
    </message>
</context>
<context>
    <name>LogPanel</name>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Laden</translation>
    </message>
    <message>
        <source>Internet access log</source>
        <translation>Verbindungsprotokoll</translation>
    </message>
    <message>
        <source> Cost   Time   Date                          Duration</source>
        <extracomment>Over the log&apos;s columns, in a fixed-pitch font: each word starts in the same column as its English one, so the line is as long as the English.</extracomment>
        <translation> Kosten Zeit   Datum                         Dauer</translation>
    </message>
    <message>
        <source>The access log %1 cannot be read: %2</source>
        <translation>Das Verbindungsprotokoll %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Delete Log</source>
        <translation>Protokoll löschen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete 
<byte value="xd"/>%1&apos;s access log?</source>
        <translation>Möchten Sie das Verbindungsprotokoll 
<byte value="xd"/>für %1 wirklich löschen?</translation>
    </message>
    <message>
        <source>The access log %1 could not be deleted: %2</source>
        <translation>Das Verbindungsprotokoll %1 konnte nicht gelöscht werden: %2</translation>
    </message>
    <message>
        <source>%1&apos;s access log has been moved to the trash, as &quot;%2&quot;. To undo, restore it from the trash.</source>
        <translation>Das Verbindungsprotokoll für %1 wurde als „%2“ in den Papierkorb verschoben. Zum Rückgängigmachen stellen Sie es aus dem Papierkorb wieder her.</translation>
    </message>
    <message>
        <source>      Access log</source>
        <extracomment>The printed listing&apos;s heading; the blanks in front indent it.</extracomment>
        <translation>      Verbindungsprotokoll</translation>
    </message>
    <message>
        <source>      Access log for %1</source>
        <translation>      Verbindungsprotokoll %1</translation>
    </message>
    <message>
        <source>     Cost   Time   Date                          Duration</source>
        <extracomment>Over the printed log&apos;s columns, in a fixed-pitch font: each word starts in the same column as its English one, so the line is as long as the English.</extracomment>
        <translation>     Kosten Zeit   Datum                         Dauer</translation>
    </message>
    <message>
        <source>Data</source>
        <extracomment>Heads the column of each call&apos;s data in the log&apos;s listing and printout.</extracomment>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Cost</source>
        <comment>of the data</comment>
        <extracomment>Heads the column of each call&apos;s data cost, right of &quot;Data&quot;.</extracomment>
        <translation>Kosten</translation>
    </message>
    <message>
        <source> Data cost: %1    (%2)</source>
        <extracomment>Under the listed log, in a fixed-pitch font, like &quot; Tel cost&quot;: the month&apos;s data cost, then in brackets the data it moved.</extracomment>
        <translation>     Daten: %1    (%2)</translation>
    </message>
</context>
<context>
    <name>LogPrinting</name>
    <message>
        <source>Print log file</source>
        <translation>Protokoll drucken</translation>
    </message>
    <message>
        <source>%1 It could not be saved as %2 either: %3</source>
        <translation>%1 Es konnte auch nicht als %2 gespeichert werden: %3</translation>
    </message>
    <message>
        <source> It was saved as:</source>
        <translation> Es wurde gespeichert als:</translation>
    </message>
    <message>
        <source>its listing could not be drawn</source>
        <translation>die Liste konnte nicht gezeichnet werden</translation>
    </message>
    <message>
        <source>no scratch folder (%1)</source>
        <translation>kein Arbeitsordner (%1)</translation>
    </message>
    <message>
        <source>The access log was neither printed nor saved: %1.</source>
        <translation>Das Verbindungsprotokoll wurde weder gedruckt noch gespeichert: %1.</translation>
    </message>
    <message>
        <source>The access log was not printed: %1.</source>
        <translation>Das Verbindungsprotokoll wurde nicht gedruckt: %1.</translation>
    </message>
    <message>
        <source>No printer is installed, so the access log was not printed.</source>
        <translation>Es ist kein Drucker eingerichtet, daher wurde das Verbindungsprotokoll nicht gedruckt.</translation>
    </message>
    <message>
        <source>The access log was not printed: the printer &quot;%1&quot; did not take it (%2).</source>
        <translation>Das Verbindungsprotokoll wurde nicht gedruckt: Der Drucker „%1“ hat es nicht angenommen (%2).</translation>
    </message>
    <message>
        <source>The access log went to the printer &quot;%1&quot; as job %2.</source>
        <translation>Das Verbindungsprotokoll ging als Auftrag %2 an den Drucker „%1“.</translation>
    </message>
    <message>
        <source> It waits there, as %1.</source>
        <translation> Er wartet dort, da %1.</translation>
    </message>
    <message>
        <source>The access log was not printed on &quot;%1&quot;: %2.</source>
        <translation>Das Verbindungsprotokoll wurde nicht auf „%1“ gedruckt: %2.</translation>
    </message>
    <message>
        <source>Access log</source>
        <extracomment>The name of the file the printed listing is saved as, and of its print job.</extracomment>
        <translation>Verbindungsprotokoll</translation>
    </message>
    <message>
        <source>Access log for %1</source>
        <extracomment>The name of the file the printed listing of a month is saved as (&quot;Access log for December.pdf&quot;), and of its print job.</extracomment>
        <translation>Verbindungsprotokoll %1</translation>
    </message>
</context>
<context>
    <name>Look</name>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source> This is Dialtaly v1.5 - v2.0 is now available!</source>
        <translation> Dies ist Dialtaly v1.5 – v2.0 ist jetzt erhältlich!</translation>
    </message>
    <message>
        <source>This is Dialtaly v1.5 - v2.0 is now available</source>
        <translation>Dies ist Dialtaly v1.5 – v2.0 ist jetzt erhältlich</translation>
    </message>
</context>
<context>
    <name>MainMenus</name>
    <message>
        <source>Data charges...</source>
        <translation>Datengebühren...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Load access log</source>
        <translation>Protokoll laden</translation>
    </message>
    <message>
        <source>Close access log</source>
        <translation>Protokoll schließen</translation>
    </message>
    <message>
        <source>Delete Access log</source>
        <translation>Protokoll löschen</translation>
    </message>
    <message>
        <source>Print log file</source>
        <translation>Protokoll drucken</translation>
    </message>
    <message>
        <source>Year overview</source>
        <translation>Jahresübersicht</translation>
    </message>
    <message>
        <source>Compare tariffs...</source>
        <translation>Tarife vergleichen...</translation>
    </message>
    <message>
        <source>Export access log...</source>
        <translation>Protokoll exportieren...</translation>
    </message>
    <message>
        <source>Open data folder</source>
        <translation>Datenordner öffnen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Telephone charges  </source>
        <translation>Telefongebühren  </translation>
    </message>
    <message>
        <source>ISP charges  </source>
        <translation>Providergebühren  </translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>Budget</translation>
    </message>
    <message>
        <source>Follow connection...</source>
        <translation>Verbindung verfolgen...</translation>
    </message>
    <message>
        <source>Go website list</source>
        <translation>Liste der Webseiten</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Standardwerte wiederherstellen</translation>
    </message>
    <message>
        <source>24-hour clock</source>
        <translation>24-Stunden-Uhr</translation>
    </message>
    <message>
        <source>12-hour clock</source>
        <translation>12-Stunden-Uhr</translation>
    </message>
    <message>
        <source>Update every 1sec</source>
        <translation>Jede Sekunde aktualisieren</translation>
    </message>
    <message>
        <source>Update every %1secs</source>
        <translation>Alle %1 Sekunden aktualisieren</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>&amp;Gehe</translation>
    </message>
    <message>
        <source>Website %1</source>
        <translation>Webseite %1</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Dieser Monat</translation>
    </message>
    <message>
        <source>This call</source>
        <translation>Diese Verbindung</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Read the manual</source>
        <translation>Handbuch lesen</translation>
    </message>
    <message>
        <source>Upgrades + Contacts  </source>
        <translation>Upgrades + Kontakt  </translation>
    </message>
    <message>
        <source>Go to Dialtaly website</source>
        <translation>Zur Dialtaly-Webseite</translation>
    </message>
    <message>
        <source>About Dialtaly...  </source>
        <translation>Über Dialtaly...  </translation>
    </message>
</context>
<context>
    <name>Manual</name>
    <message>
        <source>Dialtaly manual</source>
        <translation>Dialtaly-Handbuch</translation>
    </message>
</context>
<context>
    <name>MessageBoxQuestions</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Text to copy</source>
        <translation>Text zum Kopieren</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Behalten</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <source>&amp;Go back</source>
        <translation>&amp;Zurück</translation>
    </message>
</context>
<context>
    <name>MonthPace</name>
    <message>
        <source>Month-end estimate at this pace: %1 (telephone %2, ISP %3, data %4)</source>
        <translation>Schätzung zum Monatsende bei diesem Tempo: %1 (Telefon %2, Provider %3, Daten %4)</translation>
    </message>
    <message>
        <source>By today an even pace would have spent %1 of %2</source>
        <translation>Bei gleichmäßigem Verbrauch wären bis heute %1 von %2 ausgegeben</translation>
    </message>
    <message>
        <source>Month-end estimate: too early to tell</source>
        <translation>Schätzung zum Monatsende: noch zu früh</translation>
    </message>
    <message>
        <source>Month-end estimate: %1, the ISP&apos;s fee, as there are no calls yet</source>
        <translation>Schätzung zum Monatsende: %1, die Providergebühr, da es noch keine Verbindungen gibt</translation>
    </message>
    <message>
        <source>Month-end estimate at this pace: %1 (telephone %2, ISP %3)</source>
        <translation>Schätzung zum Monatsende bei diesem Tempo: %1 (Telefon %2, Provider %3)</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>This month&apos;s budget is spent: %1</source>
        <translation>Das Budget dieses Monats ist aufgebraucht: %1</translation>
    </message>
    <message>
        <source>80% of this month&apos;s budget is spent: %1</source>
        <translation>80 % des Monatsbudgets sind ausgegeben: %1</translation>
    </message>
</context>
<context>
    <name>MonthSummary</name>
    <message>
        <source>Total time: %1</source>
        <translation>Gesamtzeit: %1</translation>
    </message>
    <message>
        <source>Tel cost: %1</source>
        <translation>Telefon: %1</translation>
    </message>
    <message>
        <source>ISP cost: %1</source>
        <translation>Provider: %1</translation>
    </message>
    <message>
        <source>Total cost: %1</source>
        <translation>Gesamt: %1</translation>
    </message>
    <message>
        <source>      Time: %1</source>
        <extracomment>Under the listed log, in a fixed-pitch font: the four words before the colons end in the same column, so all four lines start with as many characters.</extracomment>
        <translation>      Zeit: %1</translation>
    </message>
    <message>
        <source>  Tel cost: %1    (%2 calls)</source>
        <translation>   Telefon: %1    (%2 Verbindungen)</translation>
    </message>
    <message>
        <source>  ISP cost: %1</source>
        <translation>  Provider: %1</translation>
    </message>
    <message>
        <source>The access log &quot;%1&quot; could not be read:
%2

This month&apos;s figures leave it out.</source>
        <translation>Das Verbindungsprotokoll „%1“ konnte nicht gelesen werden:
%2

Die Zahlen dieses Monats lassen es aus.</translation>
    </message>
    <message>
        <source>No time limit</source>
        <translation>Keine Zeitgrenze</translation>
    </message>
    <message>
        <source>Free time left: %1</source>
        <translation>Freistunden übrig: %1</translation>
    </message>
    <message>
        <source>No free time left!</source>
        <translation>Keine Freistunden mehr!</translation>
    </message>
    <message>
        <source>Total cost: %1</source>
        <comment>under the log</comment>
        <translation>    Gesamt: %1</translation>
    </message>
</context>
<context>
    <name>MonthWatch</name>
    <message>
        <source>Data this month: %1, %2</source>
        <translation>Daten in diesem Monat: %1, %2</translation>
    </message>
    <message>
        <source>Data: %1 received, %2 sent, %3 so far</source>
        <translation>Daten: %1 empfangen, %2 gesendet, bisher %3</translation>
    </message>
    <message>
        <source>, the call so far included</source>
        <translation>, mit der laufenden Verbindung</translation>
    </message>
    <message>
        <source>Dialtaly: a call is running</source>
        <translation>Dialtaly: Verbindung läuft</translation>
    </message>
    <message>
        <source>%1, %2 so far</source>
        <translation>%1, bisher %2</translation>
    </message>
    <message>
        <source>Dialtaly: no call running</source>
        <translation>Dialtaly: keine Verbindung</translation>
    </message>
    <message>
        <source>This month: %1 of a %2 budget</source>
        <translation>Dieser Monat: %1 von %2 Budget</translation>
    </message>
</context>
<context>
    <name>NetlinkWatcher</name>
    <message>
        <source>no netlink socket</source>
        <translation>kein Netlink-Socket</translation>
    </message>
    <message>
        <source>the netlink socket cannot listen to links</source>
        <translation>der Netlink-Socket kann die Verbindungen nicht abhören</translation>
    </message>
    <message>
        <source>the links could not be asked for</source>
        <translation>die Verbindungen konnten nicht abgefragt werden</translation>
    </message>
</context>
<context>
    <name>Opener</name>
    <message>
        <source>it is not a complete web address</source>
        <translation>sie ist keine vollständige Webadresse</translation>
    </message>
    <message>
        <source>there is no address</source>
        <translation>es gibt keine Adresse</translation>
    </message>
    <message>
        <source>it holds a line break or another control character</source>
        <translation>sie enthält einen Zeilenumbruch oder ein anderes Steuerzeichen</translation>
    </message>
    <message>
        <source>an address cannot start with &quot;-&quot;</source>
        <translation>eine Adresse darf nicht mit „-“ beginnen</translation>
    </message>
    <message>
        <source>the mail link holds no mail address</source>
        <translation>der Mail-Link enthält keine E-Mail-Adresse</translation>
    </message>
    <message>
        <source>the mail link asks to attach a file to the mail</source>
        <translation>der Mail-Link will eine Datei an die E-Mail anhängen</translation>
    </message>
    <message>
        <source>it is not a valid mail link</source>
        <translation>er ist kein gültiger Mail-Link</translation>
    </message>
    <message>
        <source>only web addresses (http, https) and mail links (mailto) are opened, and this one is &quot;%1:&quot;</source>
        <translation>geöffnet werden nur Webadressen (http, https) und Mail-Links (mailto), und diese ist „%1:“</translation>
    </message>
    <message>
        <source>it is not a web address</source>
        <translation>sie ist keine Webadresse</translation>
    </message>
    <message>
        <source>Address not opened</source>
        <translation>Adresse nicht geöffnet</translation>
    </message>
    <message>
        <source>The address &quot;%1&quot; was not opened: %2.</source>
        <translation>Die Adresse „%1“ wurde nicht geöffnet: %2.</translation>
    </message>
    <message>
        <source>No mail program took the mail link, so no mail was started%1. You can copy the mail address below into your mail program.</source>
        <translation>Kein E-Mail-Programm hat den Mail-Link angenommen, daher wurde keine E-Mail begonnen%1. Sie können die Adresse unten in Ihr E-Mail-Programm kopieren.</translation>
    </message>
    <message>
        <source>No web browser took the address, so it was not opened%1. You can copy it below into your browser.</source>
        <translation>Kein Webbrowser hat die Adresse angenommen, daher wurde sie nicht geöffnet%1. Sie können sie unten in Ihren Browser kopieren.</translation>
    </message>
    <message>
        <source>Data folder not opened</source>
        <translation>Datenordner nicht geöffnet</translation>
    </message>
    <message>
        <source>No file manager took the data folder, so it was not opened%1. Dialtaly keeps its files in the folder below.</source>
        <translation>Kein Dateimanager hat den Datenordner angenommen, daher wurde er nicht geöffnet%1. Dialtaly legt seine Dateien im Ordner unten ab.</translation>
    </message>
</context>
<context>
    <name>PrintService</name>
    <message>
        <source>the print service (CUPS, at %1) is not running or cannot be reached</source>
        <translation>der Druckdienst (CUPS, unter %1) läuft nicht oder ist nicht erreichbar</translation>
    </message>
    <message>
        <source>the print service did not list its printers: %1</source>
        <translation>der Druckdienst hat seine Drucker nicht aufgelistet: %1</translation>
    </message>
    <message>
        <source>the printer is stopped</source>
        <translation>der Drucker ist angehalten</translation>
    </message>
</context>
<context>
    <name>RestoreDefaults</name>
    <message>
        <source>telephone charges</source>
        <translation>Ihre Telefongebühren</translation>
    </message>
    <message>
        <source>ISP charges</source>
        <translation>Ihre Providergebühren</translation>
    </message>
    <message>
        <source>Go menu web sites</source>
        <translation>Ihre Webseiten im Menü „Gehe“</translation>
    </message>
    <message>
        <source>Restore defaults will replace:

</source>
        <translation>Beim Wiederherstellen der Standardwerte werden ersetzt:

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
        <translation>    Ihre Uhr- und Aktualisierungseinstellungen (auf 12 Stunden, jede Sekunde)
</translation>
    </message>
    <message>
        <source>Your present file will be kept as:

</source>
        <translation>Ihre jetzige Datei wird aufbewahrt als:

</translation>
    </message>
    <message>
        <source>Your present files will be kept as:

</source>
        <translation>Ihre jetzigen Dateien werden aufbewahrt als:

</translation>
    </message>
    <message>
        <source>
in the folder
%1

</source>
        <translation>
im Ordner
%1

</translation>
    </message>
    <message>
        <source>Restore the defaults?</source>
        <translation>Standardwerte wiederherstellen?</translation>
    </message>
    <message>
        <source>data charges</source>
        <translation>Ihre Datengebühren</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>it is a pipe (FIFO), not an ordinary file</source>
        <translation>es ist eine Pipe (FIFO), keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is a device, not an ordinary file</source>
        <translation>es ist ein Gerät, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is not an ordinary file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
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
        <translation>%1 Byte</translation>
    </message>
    <message>
        <source>it is larger than %1</source>
        <translation>sie ist größer als %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be removed: %2</source>
        <translation>„%1“ konnte nicht entfernt werden: %2</translation>
    </message>
    <message>
        <source>it is a link to &quot;%1&quot; (%2)</source>
        <translation>sie ist ein Verweis auf „%1“ (%2)</translation>
    </message>
    <message>
        <source>it is a link to &quot;%1&quot;</source>
        <translation>sie ist ein Verweis auf „%1“</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>sie gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>the same file has another name too (a hard link)</source>
        <translation>dieselbe Datei hat noch einen anderen Namen (ein harter Link)</translation>
    </message>
</context>
<context>
    <name>SavePicture</name>
    <message>
        <source>Save the chart as PNG</source>
        <translation>Diagramm als PNG speichern</translation>
    </message>
    <message>
        <source>PNG pictures (*.png);;All files (*)</source>
        <translation>PNG-Bilder (*.png);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is one of Dialtaly&apos;s own files. Choose another name for the picture.</source>
        <translation>„%1“ ist eine von Dialtalys eigenen Dateien. Wählen Sie einen anderen Namen für das Bild.</translation>
    </message>
    <message>
        <source>the picture could not be made</source>
        <translation>das Bild konnte nicht erzeugt werden</translation>
    </message>
    <message>
        <source>The chart was not saved as &quot;%1&quot;: %2.</source>
        <translation>Das Diagramm wurde nicht als „%1“ gespeichert: %2.</translation>
    </message>
    <message>
        <source>The chart was saved as:</source>
        <translation>Das Diagramm wurde gespeichert als:</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>a link</source>
        <translation>ein Link</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a pipe (FIFO)</source>
        <translation>eine Pipe (FIFO)</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>a device or other special file</source>
        <translation>ein Gerät oder eine andere besondere Datei</translation>
    </message>
    <message>
        <source>Dialtaly cannot start: &quot;%1&quot;, where it keeps the lock that lets one copy run on these files, %2.

Remove &quot;%1&quot; and start Dialtaly again.</source>
        <translation>Dialtaly kann nicht starten: „%1“, wo die Sperre liegt, mit der nur eine Kopie mit diesen Dateien läuft, %2.

Entfernen Sie „%1“ und starten Sie Dialtaly erneut.</translation>
    </message>
    <message>
        <source>is %1, not a file</source>
        <translation>ist %1, keine Datei</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>kann nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>is not a file</source>
        <translation>ist keine Datei</translation>
    </message>
    <message>
        <source>was left by a copy that no longer runs, but cannot be removed (%1)</source>
        <translation>stammt von einer Kopie, die nicht mehr läuft, kann aber nicht entfernt werden (%1)</translation>
    </message>
    <message>
        <source>a file</source>
        <translation>eine Datei</translation>
    </message>
    <message>
        <source>Dialtaly cannot make the socket through which a second copy started on these files would bring this one to the front: %1.

Dialtaly runs all the same; a second copy only says that it is already running.</source>
        <translation>Dialtaly kann den Socket nicht anlegen, über den eine zweite mit diesen Dateien gestartete Kopie diese in den Vordergrund holen würde: %1.

Dialtaly läuft trotzdem; eine zweite Kopie meldet nur, dass es bereits läuft.</translation>
    </message>
    <message>
        <source>no runtime folder is set (XDG_RUNTIME_DIR)</source>
        <translation>es ist kein Laufzeitordner festgelegt (XDG_RUNTIME_DIR)</translation>
    </message>
    <message>
        <source>the runtime folder &quot;%1&quot; is not a full path</source>
        <translation>der Laufzeitordner „%1“ ist kein vollständiger Pfad</translation>
    </message>
    <message>
        <source>the runtime folder &quot;%1&quot; cannot be used (%2)</source>
        <translation>der Laufzeitordner „%1“ ist nicht nutzbar (%2)</translation>
    </message>
    <message>
        <source>the runtime folder &quot;%1&quot; is not a folder that only you can open and write in</source>
        <translation>der Laufzeitordner „%1“ ist kein Ordner, den nur Sie öffnen und beschreiben können</translation>
    </message>
    <message>
        <source>its name &quot;%1&quot; is taken by %2</source>
        <translation>unter seinem Namen „%1“ liegt bereits %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be made (%2)</source>
        <translation>„%1“ lässt sich nicht anlegen (%2)</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>&quot;%1&quot; could not be read (%2); the default ISP plan is used.</source>
        <translation>„%1“ konnte nicht gelesen werden (%2); der Standard-Providertarif gilt.</translation>
    </message>
    <message>
        <source>Budget: %1 (%2% spent)</source>
        <translation>Budget: %1 (%2&#xa0;% ausgegeben)</translation>
    </message>
    <message>
        <source>Dialtaly is not running on these files.</source>
        <translation>Dialtaly läuft nicht mit diesen Dateien.</translation>
    </message>
    <message>
        <source>No call is running.</source>
        <translation>Es läuft keine Verbindung.</translation>
    </message>
    <message>
        <source>Call running: %1, %2 so far</source>
        <translation>Laufende Verbindung: %1, bisher %2</translation>
    </message>
    <message>
        <source>Total with the running call: %1</source>
        <translation>Gesamt mit der laufenden Verbindung: %1</translation>
    </message>
    <message>
        <source>Dialtaly runs on these files but does not answer.</source>
        <translation>Dialtaly läuft mit diesen Dateien, antwortet aber nicht.</translation>
    </message>
</context>
<context>
    <name>TariffComparison</name>
    <message>
        <source>The %1 file &quot;%2&quot; cannot be read: %3.</source>
        <translation>Die Datei „%2“ (%1) kann nicht gelesen werden: %3.</translation>
    </message>
    <message>
        <source>The access log &quot;%1&quot; could not be read: %2</source>
        <translation>Das Verbindungsprotokoll „%1“ konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Over the last 12 months the alternative would have cost the same.</source>
        <translation>In den letzten 12 Monaten hätte die Alternative gleich viel gekostet.</translation>
    </message>
    <message>
        <source>Over the last 12 months the alternative would have cost %1 less%2.</source>
        <extracomment>%2 is the difference in percent, &quot; (5.2%)&quot;, or nothing.</extracomment>
        <translation>In den letzten 12 Monaten hätte die Alternative %1 weniger gekostet%2.</translation>
    </message>
    <message>
        <source>Over the last 12 months the alternative would have cost %1 more%2.</source>
        <translation>In den letzten 12 Monaten hätte die Alternative %1 mehr gekostet%2.</translation>
    </message>
    <message>
        <source>telephone tariff</source>
        <translation>Telefontarif</translation>
    </message>
    <message>
        <source>ISP plan</source>
        <translation>Providertarif</translation>
    </message>
    <message>
        <source> (%1%)</source>
        <translation> (%1&#xa0;%)</translation>
    </message>
    <message>
        <source>data charges</source>
        <translation>Datengebühren</translation>
    </message>
</context>
<context>
    <name>TariffFiles</name>
    <message>
        <source>telephone charges</source>
        <translation>Telefongebühren</translation>
    </message>
    <message>
        <source>ISP charges</source>
        <translation>Providergebühren</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be written: %2.
Dialtaly uses its default charges for now.</source>
        <translation>„%1“ konnte nicht geschrieben werden: %2.
Dialtaly verwendet vorerst seine Standardgebühren.</translation>
    </message>
    <message>
        <source>The default charges could not be written to &quot;%1&quot;: %2.</source>
        <translation>Die Standardgebühren konnten nicht in „%1“ geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>Damaged file</source>
        <translation>Beschädigte Datei</translation>
    </message>
    <message>
        <source>The %1 file &quot;%2&quot; cannot be read: %3.

Replace it with the default %1? The damaged file will be kept beside it.
If you answer No, the file is left as it is and Dialtaly uses the %1 it already holds until the file is mended.</source>
        <translation>Die Datei „%2“ mit den %1 kann nicht gelesen werden: %3.

Durch die voreingestellten %1 ersetzen? Die beschädigte Datei wird daneben aufbewahrt.
Wenn Sie mit Nein antworten, bleibt die Datei, wie sie ist, und Dialtaly verwendet die %1, die es bereits hat, bis die Datei repariert ist.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be replaced: %2.</source>
        <translation>„%1“ konnte nicht ersetzt werden: %2.</translation>
    </message>
    <message>
        <source>The default %1 are in place. The damaged file was kept as &quot;%2&quot;.</source>
        <translation>Die voreingestellten %1 gelten jetzt. Die beschädigte Datei wurde als „%2“ aufbewahrt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; still cannot be read: %2.</source>
        <translation>„%1“ kann immer noch nicht gelesen werden: %2.</translation>
    </message>
</context>
<context>
    <name>TariffFormats</name>
    <message>
        <source>it ends after %1 of its 85 numbers</source>
        <translation>sie endet nach %1 ihrer 85 Zahlen</translation>
    </message>
    <message>
        <source>number %1 of 85 is missing or not a number</source>
        <translation>Zahl %1 von 85 fehlt oder ist keine Zahl</translation>
    </message>
    <message>
        <source>number %1 of 85, %2, is not %3</source>
        <translation>Zahl %1 von 85, %2, ist nicht %3</translation>
    </message>
    <message>
        <source>a minimum charge of 0 to %1 pence</source>
        <translation>eine Mindestgebühr von 0 bis %1 Cent</translation>
    </message>
    <message>
        <source>a charge of 0 to %1 pence a minute</source>
        <translation>eine Gebühr von 0 bis %1 Cent pro Minute</translation>
    </message>
    <message>
        <source>a start time (0000 to %1, or -1 for an unused row)</source>
        <translation>eine Anfangszeit (0000 bis %1, oder -1 für eine leere Zeile)</translation>
    </message>
    <message>
        <source>number %1 of 4 is missing or not a number</source>
        <translation>Zahl %1 von 4 fehlt oder ist keine Zahl</translation>
    </message>
    <message>
        <source>number %1 of 4, %2, is not %3</source>
        <translation>Zahl %1 von 4, %2, ist nicht %3</translation>
    </message>
    <message>
        <source>an amount of 0 to %1 pounds</source>
        <translation>ein Betrag von 0 bis %1</translation>
    </message>
    <message>
        <source>a number of hours from 0 to %1</source>
        <translation>eine Stundenzahl von 0 bis %1</translation>
    </message>
</context>
<context>
    <name>ThisCallPanel</name>
    <message>
        <source>Data cost</source>
        <translation>Datenkosten</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Gesendet</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Empfangen</translation>
    </message>
    <message>
        <source>Data cost:</source>
        <translation>Datenkosten:</translation>
    </message>
    <message>
        <source>Sent:</source>
        <translation>Gesendet:</translation>
    </message>
    <message>
        <source>Received:</source>
        <translation>Empfangen:</translation>
    </message>
    <message>
        <source>T h i s    c a l l</source>
        <extracomment>A letter-spaced heading: a blank between letters, more between words; it fills the grey band, so a longer one may take fewer blanks between words.</extracomment>
        <translation>V e r b i n d u n g</translation>
    </message>
    <message>
        <source>Start time:</source>
        <translation>Beginn:</translation>
    </message>
    <message>
        <source>Stop time:</source>
        <translation>Ende:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Dauer:</translation>
    </message>
    <message>
        <source>Cost:</source>
        <translation>Kosten:</translation>
    </message>
    <message>
        <source>Minimum call charge is %1</source>
        <translation>Mindestgebühr: %1</translation>
    </message>
    <message>
        <source>&amp;Start timer</source>
        <translation>&amp;Starten</translation>
    </message>
    <message>
        <source>S&amp;top timer</source>
        <translation>S&amp;toppen</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>Stop time</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Uhr</translation>
    </message>
    <message>
        <source>Minimum call cost is %1</source>
        <translation>Mindestgebühr: %1</translation>
    </message>
    <message>
        <source>This call</source>
        <extracomment>The heading above in plain words, as a screen reader reads it.</extracomment>
        <translation>Verbindung</translation>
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
        <translation>Datenkosten: %1</translation>
    </message>
    <message>
        <source>Data used: %1</source>
        <translation>Daten: %1</translation>
    </message>
    <message>
        <source>Data used: %1 of %2</source>
        <translation>Daten: %1 von %2</translation>
    </message>
    <message>
        <source>Data allowance left</source>
        <translation>Verbleibendes Datenvolumen</translation>
    </message>
    <message>
        <source>T h i s    m o n t h</source>
        <extracomment>A letter-spaced heading: a blank between letters, more between words; it fills the grey band, so a longer one may take fewer blanks between words.</extracomment>
        <translation>D i e s e r    M o n a t</translation>
    </message>
    <message>
        <source>Free time left: 999 hours</source>
        <translation>Freistunden übrig: 999 Std.</translation>
    </message>
    <message>
        <source>Even pace</source>
        <translation>Gleichmäßiges Tempo</translation>
    </message>
    <message>
        <source>Free time left</source>
        <translation>Freistunden übrig</translation>
    </message>
    <message>
        <source>Budget left</source>
        <translation>Budget übrig</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A bar&apos;s share, as a screen reader reads it.</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>This month</source>
        <extracomment>The heading above in plain words, as a screen reader reads it.</extracomment>
        <translation>Dieser Monat</translation>
    </message>
    <message>
        <source>Month spent: %1% of %2 budget</source>
        <extracomment>The budget bar as a screen reader reads it: the share of the budget that this month&apos;s total has spent, and the budget.</extracomment>
        <translation>Im Monat verbraucht: %1 % des Budgets von %2</translation>
    </message>
    <message>
        <source>No budget is set</source>
        <extracomment>The budget bar as a screen reader reads it when there is no budget.</extracomment>
        <translation>Kein Budget festgelegt</translation>
    </message>
    <message>
        <source>Green: the free time left of the hours your ISP plan includes each month. Red: the part of them used.</source>
        <translation>Grün: die übrigen Freistunden, die Ihr Providertarif jeden Monat enthält. Rot: der davon verbrauchte Teil.</translation>
    </message>
    <message>
        <source>Green: what is left of this month&apos;s budget. Red: what is spent. The black mark: where the green would end had the budget been spent at an even pace through the month.</source>
        <translation>Grün: was vom Budget dieses Monats übrig ist. Rot: was ausgegeben ist. Die schwarze Marke: wo das Grün enden würde, wäre das Budget gleichmäßig über den Monat ausgegeben worden.</translation>
    </message>
</context>
<context>
    <name>Upgrades</name>
    <message>
        <source>Upgrade &amp; Contacts</source>
        <translation>Upgrade &amp; Kontakt</translation>
    </message>
    <message>
        <source>Upgrades + Contacts</source>
        <translation>Upgrades + Kontakt</translation>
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
        <translation>Link: öffnet die Webseite</translation>
    </message>
    <message>
        <source>Link: writes an e-mail</source>
        <translation>Link: schreibt eine E-Mail</translation>
    </message>
    <message>
        <source>Dialtaly v2.0 is now available!</source>
        <translation>Dialtaly v2.0 ist jetzt erhältlich!</translation>
    </message>
    <message>
        <source>Several telephone companies and ISPs, a year of calls at a glance, a graph of each month, and a warning before you go over budget.</source>
        <translation>Mehrere Anbieter, ein Jahr Verbindungen auf einen Blick, ein Diagramm je Monat und eine Warnung, bevor Sie Ihr Budget überziehen.</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Post</source>
        <translation>Post</translation>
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
        <translation>Liste der Webseiten</translation>
    </message>
    <message>
        <source> Favourite web sites around the world</source>
        <translation> Lieblingsseiten aus aller Welt</translation>
    </message>
    <message>
        <source>Here you can set the Go menu options that connect you to the Internet. The Menu Text is what appears on the Go menu and the Web Site Address is the web site to go to.</source>
        <translation>Hier legen Sie die Einträge des Menüs „Gehe“ fest, die Sie ins Internet bringen. Der Menütext steht im Menü „Gehe“, die Webadresse ist die Seite, die geöffnet wird.</translation>
    </message>
    <message>
        <source>Menu Text</source>
        <translation>Menütext</translation>
    </message>
    <message>
        <source> Web Site Address</source>
        <translation> Webadresse</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>The web site list &quot;%1&quot; could not be read: %2.
The boxes start empty; OK saves what you enter.</source>
        <translation>Die Liste der Webseiten „%1“ konnte nicht gelesen werden: %2.
Die Felder sind zunächst leer; OK speichert, was Sie eingeben.</translation>
    </message>
    <message>
        <source>The web site list &quot;%1&quot; could not be saved: %2.
Nothing was changed; your entries are still in the window.</source>
        <translation>Die Liste der Webseiten „%1“ konnte nicht gespeichert werden: %2.
Es wurde nichts geändert; Ihre Eingaben stehen noch im Fenster.</translation>
    </message>
    <message>
        <source>Menu text of site %1</source>
        <translation>Menütext von Website %1</translation>
    </message>
    <message>
        <source>Web site address of site %1</source>
        <translation>Adresse von Website %1</translation>
    </message>
</context>
<context>
    <name>WebShortcuts</name>
    <message>
        <source>Go menu</source>
        <translation>Menü „Gehe“</translation>
    </message>
    <message>
        <source>The web site list &quot;%1&quot; could not be read or written: %2.
The Go menu shows the default sites.</source>
        <translation>Die Liste der Webseiten „%1“ konnte weder gelesen noch geschrieben werden: %2.
Das Menü „Gehe“ zeigt die voreingestellten Seiten.</translation>
    </message>
    <message>
        <source>The web site list &quot;%1&quot; holds only %2 of its %3 lines; the Go menu entries it lacks are left empty.
You can fill them in with Edit, Go website list.</source>
        <translation>Die Liste der Webseiten „%1“ enthält nur %2 ihrer %3 Zeilen; die fehlenden Einträge im Menü „Gehe“ bleiben leer.
Sie können sie unter Bearbeiten, Liste der Webseiten ausfüllen.</translation>
    </message>
</context>
<context>
    <name>YearFigures</name>
    <message>
        <source>The access log &quot;%1&quot; could not be read: %2</source>
        <translation>Das Verbindungsprotokoll „%1“ konnte nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>YearOverview</name>
    <message>
        <source>Year overview</source>
        <translation>Jahresübersicht</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>Budget</translation>
    </message>
    <message>
        <source>Costs and time online of the last twelve months</source>
        <translation>Kosten und Online-Zeit der letzten zwölf Monate</translation>
    </message>
    <message>
        <source>&amp;Save as PNG...</source>
        <translation>Als PNG &amp;speichern...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>The last twelve months</source>
        <translation>Die letzten zwölf Monate</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>ISP</source>
        <translation>Provider</translation>
    </message>
    <message>
        <source>Hours online</source>
        <translation>Stunden online</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>

Its month shows no calls.</source>
        <translation>

Der Monat zeigt keine Verbindungen.</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>A bar for each month&apos;s cost, the telephone&apos;s and the ISP&apos;s stacked, against a budget of %1 a month, and a line of the hours online.</source>
        <translation>Ein Balken für die Kosten jedes Monats, Telefon und Provider übereinander, gegenüber einem Budget von %1 im Monat, und eine Linie der Stunden online.</translation>
    </message>
    <message>
        <source>A bar for each month&apos;s cost, the telephone&apos;s and the ISP&apos;s stacked, and a line of the hours online.</source>
        <translation>Ein Balken für die Kosten jedes Monats, Telefon und Provider übereinander, und eine Linie der Stunden online.</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Data used (MB)</source>
        <translation>Genutzte Daten (MB)</translation>
    </message>
    <message>
        <source>Data used</source>
        <translation>Genutzte Daten</translation>
    </message>
    <message>
        <source> The data&apos;s cost is stacked on them, and a second line shows the data used.</source>
        <translation> Die Datenkosten liegen obenauf, und eine zweite Linie zeigt die genutzten Daten.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Dialtaly is already running with its files in &quot;%1&quot;.</source>
        <translation>Dialtaly läuft bereits mit seinen Dateien in „%1“.</translation>
    </message>
    <message>
        <source>No lock file can be made in &quot;%1&quot;, so Dialtaly cannot tell a copy started from another place.</source>
        <translation>In „%1“ lässt sich keine Sperrdatei anlegen, daher erkennt Dialtaly keine Kopie, die von anderswo gestartet wurde.</translation>
    </message>
    <message>
        <source>A second copy started here brings this one to the front.</source>
        <translation>Eine zweite hier gestartete Kopie holt diese in den Vordergrund.</translation>
    </message>
    <message>
        <source>Dialtaly seems to be running here but does not answer (its files are in &quot;%1&quot;).</source>
        <translation>Dialtaly scheint hier zu laufen, antwortet aber nicht (seine Dateien liegen in „%1“).</translation>
    </message>
</context>
</TS>
