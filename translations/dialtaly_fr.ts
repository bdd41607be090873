<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source> About Dialtaly...</source>
        <translation> À propos de Dialtaly...</translation>
    </message>
    <message>
        <source>Written by the Dialtaly team</source>
        <translation>Écrit par l&apos;équipe Dialtaly</translation>
    </message>
    <message>
        <source>Distributed by Dialtaly Software</source>
        <translation>Distribué par Dialtaly Software</translation>
    </message>
    <message>
        <source>Free to use and to pass on. Figures are estimates: your telephone bill is the final word.</source>
        <translation>Libre d&apos;utilisation et de diffusion. Montants estimés&#xa0;: seule votre facture fait foi.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Dialtaly icon</source>
        <translation>Icône de Dialtaly</translation>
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
        <translation> Le programme s&apos;est arrêté <byte value="xd"/>
 inopinément la dernière fois sans <byte value="xd"/>
 enregistrer le journal. Voulez-vous <byte value="xd"/>
 l&apos;enregistrer maintenant&#xa0;?<byte value="xd"/>
</translation>
    </message>
    <message>
        <source> The call could not be added to the <byte value="xd"/>
 access log last time, so it was kept. <byte value="xd"/>
 Do you want to add it now?<byte value="xd"/>
</source>
        <translation> La communication n&apos;a pas pu être <byte value="xd"/>
 ajoutée au journal la dernière fois&#xa0;; <byte value="xd"/>
 elle a été conservée. <byte value="xd"/>
 Voulez-vous l&apos;ajouter maintenant&#xa0;?<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>The call in progress could not be saved to &quot;%1&quot;:
%2

If Dialtaly stops unexpectedly, this call cannot be recovered. Saving is tried again at every autosave.</source>
        <translation>La communication en cours n&apos;a pas pu être enregistrée dans «&#xa0;%1&#xa0;»&#xa0;:
%2

Si Dialtaly s&apos;arrête inopinément, cette communication sera perdue. L&apos;enregistrement est retenté à chaque sauvegarde automatique.</translation>
    </message>
    <message>
        <source>The stopped call could not be saved to &quot;%1&quot;:
%2

If Dialtaly stops before the call is recorded, it is lost.</source>
        <translation>La communication terminée n&apos;a pas pu être enregistrée dans «&#xa0;%1&#xa0;»&#xa0;:
%2

Si Dialtaly s&apos;arrête avant qu&apos;elle soit inscrite au journal, elle sera perdue.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, left by an earlier call, could not be settled: %2</source>
        <translation>«&#xa0;%1&#xa0;», laissé par une communication précédente, n&apos;a pas pu être réglé&#xa0;: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be written: %2</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;a pas pu être écrit&#xa0;: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be renamed to &quot;%2&quot;: %3</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;a pas pu être renommé en «&#xa0;%2&#xa0;»&#xa0;: %3</translation>
    </message>
    <message>
        <source>The call was added to the access log, but &quot;%1&quot; could not be removed:
%2</source>
        <translation>La communication a été ajoutée au journal, mais «&#xa0;%1&#xa0;» n&apos;a pas pu être supprimé&#xa0;:
%2</translation>
    </message>
    <message>
        <source>The call was added to the access log, but an earlier copy of it in &quot;%1&quot; could not be removed:
%2

Answer No when Dialtaly offers it at its next start.</source>
        <translation>La communication a été ajoutée au journal, mais une copie antérieure dans «&#xa0;%1&#xa0;» n&apos;a pas pu être supprimée&#xa0;:
%2

Répondez Non quand Dialtaly la proposera au prochain démarrage.</translation>
    </message>
    <message>
        <source>The call could not be added to the access log &quot;%1&quot;:
%2

</source>
        <translation>La communication n&apos;a pas pu être ajoutée au journal «&#xa0;%1&#xa0;»&#xa0;:
%2

</translation>
    </message>
    <message>
        <source>It could not be kept in &quot;%1&quot; either, so it is not recorded.</source>
        <translation>Elle n&apos;a pas pu non plus être conservée dans «&#xa0;%1&#xa0;»&#xa0;; elle n&apos;est donc pas enregistrée.</translation>
    </message>
    <message>
        <source>It is kept in &quot;%1&quot; and will be offered again when Dialtaly next starts.</source>
        <translation>Elle est conservée dans «&#xa0;%1&#xa0;» et sera proposée à nouveau au prochain démarrage de Dialtaly.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be removed:
%2

Dialtaly will offer to record this call at its next start.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;a pas pu être supprimé&#xa0;:
%2

Dialtaly proposera d&apos;enregistrer cette communication au prochain démarrage.</translation>
    </message>
    <message>
        <source>Record this call?</source>
        <translation>Enregistrer la communication&#xa0;?</translation>
    </message>
    <message>
        <source> Do you want to add this 
<byte value="xd"/> call to the access log? </source>
        <translation> Voulez-vous ajouter cette 
<byte value="xd"/> communication au journal&#xa0;? </translation>
    </message>
    <message>
        <source>&quot;%1&quot;, which holds a call that was not recorded, could not be read:
%2

The file is left in place.</source>
        <translation>«&#xa0;%1&#xa0;», qui contient une communication non enregistrée, n&apos;a pas pu être lu&#xa0;:
%2

Le fichier est laissé en place.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was left by a call that was not recorded, but it is damaged and holds no call to add to the access log.

</source>
        <translation>«&#xa0;%1&#xa0;» a été laissé par une communication non enregistrée, mais il est endommagé et ne contient aucune communication à ajouter au journal.

</translation>
    </message>
    <message>
        <source>The file has been removed.</source>
        <translation>Le fichier a été supprimé.</translation>
    </message>
    <message>
        <source>It could not be removed:
%1</source>
        <translation>Il n&apos;a pas pu être supprimé&#xa0;:
%1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be removed:
%2</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;a pas pu être supprimé&#xa0;:
%2</translation>
    </message>
    <message>
        <source>it holds no call</source>
        <translation>il ne contient aucune communication</translation>
    </message>
    <message>
        <source>it could not be moved aside</source>
        <translation>il n&apos;a pas pu être mis de côté</translation>
    </message>
    <message>
        <source>It could not be kept either, so it is not recorded.</source>
        <translation>Elle n&apos;a pas pu non plus être conservée&#xa0;; elle n&apos;est donc pas enregistrée.</translation>
    </message>
    <message>
        <source>The call that was being added to the access log &quot;%1&quot; when Dialtaly stopped could not be finished:
%2

It is kept in &quot;%3&quot;, and Dialtaly tries again at its next start.</source>
        <translation>La communication qui était ajoutée au journal «&#xa0;%1&#xa0;» à l&apos;arrêt de Dialtaly n&apos;a pas pu être terminée&#xa0;:
%2

Elle est conservée dans «&#xa0;%3&#xa0;» et Dialtaly réessaiera au prochain démarrage.</translation>
    </message>
    <message>
        <source> The call started on %1 at %2, <byte value="xd"/>
 lasted %3 and cost %4.<byte value="xd"/>
</source>
        <translation> La communication a commencé le %1 à %2, <byte value="xd"/>
 a duré %3 et a coûté %4.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a call that Dialtaly kept: %2.

It is not offered for the access log, and the file is left as it is.</source>
        <translation>« %1 » n&apos;est pas une communication conservée par Dialtaly&#xa0;: %2.

Il n&apos;est pas proposé pour le journal, et le fichier est laissé tel quel.</translation>
    </message>
    <message>
        <source>it holds more than one call, as an access log does</source>
        <translation>il contient plus d&apos;une communication, comme un journal</translation>
    </message>
    <message>
        <source>The call was added to the access log, but the bytes it moved could not be written to &quot;%1&quot;:
%2</source>
        <translation>La communication a été ajoutée au journal, mais les octets qu&apos;elle a transférés n&apos;ont pas pu être écrits dans «&#xa0;%1&#xa0;»&#xa0;:
%2</translation>
    </message>
</context>
<context>
    <name>Budget</name>
    <message>
        <source>The budget file &quot;%1&quot; cannot be used:
%2

The budget is taken as %3 until a new one is set with Edit &gt; Budget.</source>
        <translation>Le fichier du budget «&#xa0;%1&#xa0;» est inutilisable&#xa0;:
%2

Le budget est fixé à %3 jusqu&apos;à ce qu&apos;un nouveau soit défini dans Édition &gt; Budget.</translation>
    </message>
    <message>
        <source>it does not begin with a number</source>
        <translation>il ne commence pas par un nombre</translation>
    </message>
    <message>
        <source>it holds %1, and a budget is more than 0 and at most %2</source>
        <translation>il contient %1, or un budget est supérieur à 0 et d&apos;au plus %2</translation>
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
        <translation>Masquer</translation>
    </message>
</context>
<context>
    <name>CallMeter</name>
    <message>
        <source>Call costs%1p a minute</source>
        <extracomment>%1 is the rate in pence with a blank before it (&quot; 1.65&quot;): &quot;Call costs 1.65p a minute&quot;.</extracomment>
        <translation>Tarif&#xa0;:%1 c la minute</translation>
    </message>
</context>
<context>
    <name>CallSession</name>
    <message>
        <source>The settings file &quot;%1&quot; could not be used: %2.</source>
        <translation>Le fichier de réglages «&#xa0;%1&#xa0;» est inutilisable&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Your clock and update settings could not be saved to &quot;%1&quot;: %2.</source>
        <translation>Vos réglages d&apos;horloge et d&apos;actualisation n&apos;ont pas pu être enregistrés dans «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>CallTray</name>
    <message>
        <source>&amp;Start timer</source>
        <translation>&amp;Démarrer</translation>
    </message>
    <message>
        <source>S&amp;top timer</source>
        <translation>&amp;Arrêter</translation>
    </message>
    <message>
        <source>S&amp;how Dialtaly</source>
        <translation>A&amp;fficher Dialtaly</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
</context>
<context>
    <name>Charges</name>
    <message>
        <source> Telephone Charges</source>
        <translation> Tarifs téléphoniques</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lundi</translation>
    </message>
    <message>
        <source>Starting at 0000am (midnight), enter the start time and cost per minute of the telephone call for each period.</source>
        <translation>À partir de 0000 (minuit), saisissez l&apos;heure de début et le prix à la minute de chaque période.</translation>
    </message>
    <message>
        <source>Telephone charges</source>
        <translation>Tarifs téléphoniques</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Heure de début</translation>
    </message>
    <message>
        <source>Pence per minute</source>
        <translation>Centimes la minute</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Début&#x202f;:</translation>
    </message>
    <message>
        <source>Cost:</source>
        <translation>Coût&#xa0;:</translation>
    </message>
    <message>
        <source> Minimum cost of a call:</source>
        <translation> Facturation minimale&#xa0;:</translation>
    </message>
    <message>
        <source>pence</source>
        <translation>centimes</translation>
    </message>
    <message>
        <source>&amp;Next Day</source>
        <translation>&amp;Jour suivant</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>In the Start Time column, enter 0000 (that&apos;s 00:00am) and the cost of a call in pence per minute. If the rate changes during the day, then enter the time at which it changes and the new cost. Always enter times using a 24-hour clock, so 8am is 0800 and 6.30pm is 1830.</source>
        <translation>Dans la colonne Heure de début, saisissez 0000 (soit minuit) et le prix d&apos;une communication en centimes la minute. Si le tarif change dans la journée, saisissez l&apos;heure du changement et le nouveau prix. Les heures s&apos;écrivent toujours sur 24 heures&#xa0;: 8 h s&apos;écrit 0800 et 18 h 30 s&apos;écrit 1830.</translation>
    </message>
    <message>
        <source>For instance, during weekdays, BT charges %1p per minute between 8am and 6pm. Outside these hours it costs %2p per minute. Here&apos;s what you should enter:</source>
        <translation>Par exemple, en semaine, votre opérateur facture %1 c la minute de 8 h à 18 h, et %2 c la minute en dehors de ces heures. Voici ce qu&apos;il faut saisir&#xa0;:</translation>
    </message>
    <message>
        <source>Start: 0000                          Cost: %1
Start: 0800                          Cost: %2
Start: 1800                          Cost: %1</source>
        <extracomment>The boxes&apos; two captions in front of what to type, as in the boxes above.</extracomment>
        <translation>Début&#xa0;: 0000                         Coût&#xa0;: %1
Début&#xa0;: 0800                         Coût&#xa0;: %2
Début&#xa0;: 1800                         Coût&#xa0;: %1</translation>
    </message>
    <message>
        <source>At weekends there is just one rate all day, so it is simply:</source>
        <translation>Le week-end, un seul tarif s&apos;applique toute la journée&#xa0;; il suffit donc de saisir&#xa0;:</translation>
    </message>
    <message>
        <source>Start: 0000                          Cost: %1</source>
        <translation>Début&#xa0;: 0000                         Coût&#xa0;: %1</translation>
    </message>
    <message>
        <source>Enter pence per minute from 0 to %1, such as %2</source>
        <translation>Saisissez des centimes la minute de 0 à %1, par exemple %2</translation>
    </message>
    <message>
        <source>Enter a time of day as four figures, 0000 to 2359, such as 0800 or 1830</source>
        <translation>Saisissez une heure en quatre chiffres, de 0000 à 2359, par exemple 0800 ou 1830</translation>
    </message>
    <message>
        <source>Enter pence from 0 to %1, such as 5 or %2</source>
        <translation>Saisissez des centimes de 0 à %1, par exemple 5 ou %2</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Dimanche</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Mardi</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mercredi</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jeudi</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Vendredi</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samedi</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Terminé</translation>
    </message>
    <message>
        <source>Telephone charges not saved</source>
        <translation>Tarifs téléphoniques non enregistrés</translation>
    </message>
    <message>
        <source>The telephone charges could not be saved to &quot;%1&quot;: %2.

The file is unchanged. Press &quot;Done&quot; to try again, or &quot;Cancel&quot; to leave the charges as they were.</source>
        <translation>Les tarifs téléphoniques n&apos;ont pas pu être enregistrés dans «&#xa0;%1&#xa0;»&#xa0;: %2.

Le fichier est inchangé. Cliquez sur «&#xa0;Terminé&#xa0;» pour réessayer, ou sur «&#xa0;Annuler&#xa0;» pour laisser les tarifs tels qu&apos;ils étaient.</translation>
    </message>
    <message>
        <source>Minimum cost of a call in pence</source>
        <translation>Facturation minimale d’une communication en centimes</translation>
    </message>
    <message>
        <source>%1, start time of rate %2</source>
        <translation>%1, heure de début du tarif %2</translation>
    </message>
    <message>
        <source>%1, pence per minute of rate %2</source>
        <translation>%1, centimes la minute du tarif %2</translation>
    </message>
    <message>
        <source>%1, pence per minute from %2</source>
        <translation>%1, centimes la minute à partir de %2</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>the minimum cost of a call</source>
        <translation>facturation minimale</translation>
    </message>
    <message>
        <source>Your changes are not saved yet: %1.

Keep saves them now and leaves the other days as they were. Discard leaves the telephone charges as they were. Go back returns to the editor.</source>
        <extracomment>%1 lists what was changed: day names, and perhaps the minimum cost, with commas.</extracomment>
        <translation>Vos modifications ne sont pas encore enregistrées&#xa0;: %1.

«&#xa0;Conserver&#xa0;» les enregistre maintenant et laisse les autres jours tels qu&apos;ils étaient. «&#xa0;Abandonner&#xa0;» laisse les tarifs téléphoniques tels qu&apos;ils étaient. «&#xa0;Revenir&#xa0;» ramène à l&apos;éditeur.</translation>
    </message>
    <message>
        <source>Keep the changes?</source>
        <translation>Conserver les modifications&#xa0;?</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Affiche cette aide et quitte.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Affiche la version et quitte.</translation>
    </message>
    <message>
        <source>Print this month&apos;s figures as the &quot;This month&quot; panel shows them, and the running call, then exit. Writes nothing.</source>
        <translation>Affiche les chiffres du mois comme le panneau «&#xa0;Ce mois-ci&#xa0;» les montre, et la communication en cours, puis quitte. N’écrit rien.</translation>
    </message>
    <message>
        <source>With --status: print the figures as JSON, with plain numbers (amounts in the currency&apos;s units, times in seconds).</source>
        <translation>Avec --status&#xa0;: affiche les chiffres en JSON, en nombres simples (montants dans l’unité de la monnaie, durées en secondes).</translation>
    </message>
    <message>
        <source>Start a call in the copy running on the data folder; with none running, start Dialtaly and the call.</source>
        <translation>Démarre une communication dans la copie ouverte sur le dossier de données&#xa0;; si aucune ne tourne, lance Dialtaly et la communication.</translation>
    </message>
    <message>
        <source>Stop the call in the copy running on the data folder, which then asks whether to record it.</source>
        <translation>Arrête la communication dans la copie ouverte sur le dossier de données, qui demande alors s’il faut l’enregistrer.</translation>
    </message>
    <message>
        <source>Start the call in the copy running on the data folder, or stop it if one runs.</source>
        <translation>Démarre la communication dans la copie ouverte sur le dossier de données, ou l’arrête si elle est en cours.</translation>
    </message>
    <message>
        <source>Keep and read the access logs, tariffs and settings in DIR instead of the folder Dialtaly chooses.</source>
        <translation>Tient et lit les journaux des connexions, les tarifs et les réglages dans DOSSIER plutôt que dans le dossier choisi par Dialtaly.</translation>
    </message>
    <message>
        <source>DIR</source>
        <translation>DOSSIER</translation>
    </message>
    <message>
        <source>Dialtaly times your calls online and works out what they cost, by your telephone tariff and your ISP&apos;s plan, against a monthly budget. Without options it opens its window.</source>
        <translation>Dialtaly chronomètre vos communications en ligne et calcule leur coût selon votre tarif téléphonique et votre forfait FAI, face à un budget mensuel. Sans option, il ouvre sa fenêtre.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>%1 and %2 cannot go together.</source>
        <translation>%1 et&#xa0;%2 ne vont pas ensemble.</translation>
    </message>
    <message>
        <source>--json goes with --status.</source>
        <translation>--json va avec --status.</translation>
    </message>
    <message>
        <source>--data-dir needs a folder.</source>
        <translation>--data-dir demande un dossier.</translation>
    </message>
    <message>
        <source>Dialtaly is not running with its files in &quot;%1&quot;.</source>
        <translation>Dialtaly n’est pas ouvert avec ses fichiers dans «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Dialtaly seems to be running here but does not answer (its files are in &quot;%1&quot;).</source>
        <translation>Dialtaly semble tourner ici mais ne répond pas (ses fichiers sont dans «&#xa0;%1&#xa0;»).</translation>
    </message>
    <message>
        <source>The copy of Dialtaly running with its files in &quot;%1&quot; does not take this request.</source>
        <translation>La copie de Dialtaly ouverte avec ses fichiers dans «&#xa0;%1&#xa0;» ne prend pas cette demande.</translation>
    </message>
    <message>
        <source>The call is started.</source>
        <translation>La communication est démarrée.</translation>
    </message>
    <message>
        <source>The call is stopped; Dialtaly asks whether to record it.</source>
        <translation>La communication est arrêtée&#xa0;; Dialtaly demande s’il faut l’enregistrer.</translation>
    </message>
    <message>
        <source>A call is running already.</source>
        <translation>Une communication est déjà en cours.</translation>
    </message>
    <message>
        <source>No call is running.</source>
        <translation>Aucune communication en cours.</translation>
    </message>
    <message>
        <source>Dialtaly waits for an answer in one of its windows; the call is left as it is.</source>
        <translation>Dialtaly attend une réponse dans l’une de ses fenêtres&#xa0;; la communication reste telle quelle.</translation>
    </message>
    <message>
        <source>There is no folder &quot;%1&quot;.</source>
        <translation>Il n’y a pas de dossier «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>CompareTariffs</name>
    <message>
        <source>Compare tariffs</source>
        <translation>Comparer les tarifs</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Communications</translation>
    </message>
    <message>
        <source>Time online</source>
        <translation>Temps en ligne</translation>
    </message>
    <message>
        <source>Telephone as recorded</source>
        <translation>Téléphone enregistré</translation>
    </message>
    <message>
        <source>Telephone now</source>
        <translation>Téléphone actuel</translation>
    </message>
    <message>
        <source>ISP now</source>
        <translation>FAI actuel</translation>
    </message>
    <message>
        <source>Total now</source>
        <translation>Total actuel</translation>
    </message>
    <message>
        <source>Telephone alternative</source>
        <translation>Téléphone autre offre</translation>
    </message>
    <message>
        <source>ISP alternative</source>
        <translation>FAI autre offre</translation>
    </message>
    <message>
        <source>Total alternative</source>
        <translation>Total autre offre</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Différence</translation>
    </message>
    <message>
        <source>Costs of the last twelve months on both offers</source>
        <translation>Coûts des douze derniers mois avec les deux offres</translation>
    </message>
    <message>
        <source>Monthly totals on both offers</source>
        <translation>Totaux mensuels avec les deux offres</translation>
    </message>
    <message>
        <source>&amp;Telephone tariff...</source>
        <translation>&amp;Tarif téléphonique...</translation>
    </message>
    <message>
        <source>&amp;ISP plan...</source>
        <translation>Forfait F&amp;AI...</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>C&amp;opier</translation>
    </message>
    <message>
        <source>&amp;Save as PNG...</source>
        <translation>&amp;Enregistrer en PNG...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>

Its month shows no calls.</source>
        <translation>

Son mois n&apos;affiche aucune communication.</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Total a month</source>
        <translation>Total par mois</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Actuel</translation>
    </message>
    <message>
        <source>Alternative</source>
        <translation>Autre offre</translation>
    </message>
    <message>
        <source>Both compared telephone columns are priced afresh from each call&apos;s start and length, each second at the rate in force then; &quot;as recorded&quot; is what the meter recorded, which can differ by a few pence around a change of rate.</source>
        <translation>Les deux colonnes téléphone comparées sont recalculées à partir du début et de la durée de chaque communication, chaque seconde au tarif alors en vigueur&#xa0;; «&#xa0;enregistré&#xa0;» est ce que le compteur a enregistré, qui peut différer de quelques centimes autour d&apos;un changement de tarif.</translation>
    </message>
    <message>
        <source> %1 log line could not be read as a call and is left out.</source>
        <translation> %1 ligne du journal n&apos;a pas pu être lue comme une communication et n&apos;est pas prise en compte.</translation>
    </message>
    <message>
        <source> %1 log lines could not be read as a call and are left out.</source>
        <translation> %1 lignes du journal n&apos;ont pas pu être lues comme des communications et ne sont pas prises en compte.</translation>
    </message>
    <message>
        <source>the one in use</source>
        <translation>celui en vigueur</translation>
    </message>
    <message>
        <source>Alternative telephone tariff: %1
Alternative ISP plan: %2</source>
        <translation>Autre tarif téléphonique&#xa0;: %1
Autre forfait FAI&#xa0;: %2</translation>
    </message>
    <message>
        <source>Choose a telephone tariff</source>
        <translation>Choisir un tarif téléphonique</translation>
    </message>
    <message>
        <source>Telephone tariffs (*.txt);;All files (*)</source>
        <translation>Tarifs téléphoniques (*.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Choose an ISP plan</source>
        <translation>Choisir un forfait FAI</translation>
    </message>
    <message>
        <source>ISP plans (*.txt);;All files (*)</source>
        <translation>Forfaits FAI (*.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Working out the figures...</source>
        <translation>Calcul des chiffres en cours...</translation>
    </message>
    <message>
        <source>A pair of bars for each month: its total on the offer in use and on the alternative.</source>
        <translation>Deux barres pour chaque mois : son total avec l&apos;offre en vigueur et avec l&apos;autre offre.</translation>
    </message>
    <message>
        <source>Data used</source>
        <translation>Données utilisées</translation>
    </message>
    <message>
        <source>Data now</source>
        <translation>Données actuelles</translation>
    </message>
    <message>
        <source>Data alternative</source>
        <translation>Données autre offre</translation>
    </message>
    <message>
        <source>Alternative data charges: %1</source>
        <translation>Autre coût des données : %1</translation>
    </message>
    <message>
        <source>Choose data charges</source>
        <translation>Choisir un coût des données</translation>
    </message>
    <message>
        <source>Data charges (*.txt);;All files (*)</source>
        <translation>Coûts des données (*.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>&amp;Data charges...</source>
        <translation>Coût des &amp;données...</translation>
    </message>
    <message>
        <source>Alternative data charges</source>
        <translation>Autre coût des données</translation>
    </message>
</context>
<context>
    <name>DataCharges</name>
    <message>
        <source> Data Charges</source>
        <translation> Coût des données</translation>
    </message>
    <message>
        <source>Data Charges</source>
        <translation>Coût des données</translation>
    </message>
    <message>
        <source>Cha&amp;rge for the data each call moves</source>
        <translation>Fac&amp;turer les données de chaque appel</translation>
    </message>
    <message>
        <source>Price by time of day</source>
        <translation>Prix selon l&apos;heure</translation>
    </message>
    <message>
        <source>&amp;Day:</source>
        <translation>&amp;Jour :</translation>
    </message>
    <message>
        <source>Pence per unit</source>
        <translation>Centimes l&apos;unité</translation>
    </message>
    <message>
        <source>Units and allowance</source>
        <translation>Unité et volume inclus</translation>
    </message>
    <message>
        <source>MB (%1 bytes)</source>
        <translation>Mo (%1 octets)</translation>
    </message>
    <message>
        <source>MiB (%1 bytes)</source>
        <translation>Mio (%1 octets)</translation>
    </message>
    <message>
        <source>&amp;Unit:</source>
        <translation>&amp;Unité :</translation>
    </message>
    <message>
        <source>&amp;Block a call is rounded up to:</source>
        <translation>&amp;Bloc d&apos;arrondi par appel :</translation>
    </message>
    <message>
        <source>Allowance a month, in units</source>
        <translation>Volume inclus par mois, en unités</translation>
    </message>
    <message>
        <source>&amp;Allowance a month, in units:</source>
        <translation>&amp;Volume inclus par mois (unités) :</translation>
    </message>
    <message>
        <source>Price over the allowance, in pence per unit</source>
        <translation>Prix au-delà du volume inclus, en centimes l&apos;unité</translation>
    </message>
    <message>
        <source>Price o&amp;ver it, pence per unit:</source>
        <translation>&amp;Prix au-delà, centimes l&apos;unité :</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Dialtaly counts the bytes each call moves on its connection, as your provider does, other programs&apos; traffic included. Switched on, their price is added to the call&apos;s and the month&apos;s costs.</source>
        <translation>Dialtaly compte les octets que chaque appel échange sur sa connexion, comme votre fournisseur, trafic des autres programmes compris. Activé, leur prix s&apos;ajoute au coût de l&apos;appel et à celui du mois.</translation>
    </message>
    <message>
        <source>For each day, enter the start time of each band (0800 for 8 am) and its price per unit; a price of 0 makes a free band, such as free night hours. A call that runs over a start time pays each part at its own price.</source>
        <translation>Pour chaque jour, saisissez l&apos;heure de début de chaque tranche (0800 pour 8 h) et son prix à l&apos;unité ; un prix de 0 donne une tranche gratuite, comme des heures de nuit gratuites. Un appel qui passe une heure de début paie chaque partie à son prix.</translation>
    </message>
    <message>
        <source>A call&apos;s bytes are rounded up to the block. An allowance the plan includes each month is used by the calls in their order; bytes over it pay the price over it, and bytes in a free band use none of it. With no allowance, the bands&apos; prices apply.</source>
        <translation>Les octets d&apos;un appel sont arrondis au bloc supérieur. Le volume inclus chaque mois par le forfait est utilisé par les appels dans leur ordre ; au-delà, les octets paient le prix au-delà, et ceux d&apos;une tranche gratuite n&apos;en utilisent rien. Sans volume inclus, les prix des tranches s&apos;appliquent.</translation>
    </message>
    <message>
        <source>Unticked, data is not charged and the prices are kept for another time.</source>
        <translation>Décoché, les données ne sont pas facturées et les prix sont gardés pour plus tard.</translation>
    </message>
    <message>
        <source>The data charges file &quot;%1&quot; cannot be read: %2.

Start again from the default data charges, switched off? The damaged file will be kept beside it.</source>
        <translation>Le fichier du coût des données « %1 » ne peut pas être lu : %2.

Repartir du coût des données par défaut, désactivé ? Le fichier endommagé sera gardé à côté.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>%1 kB</source>
        <translation>%1 ko</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 Mo</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>%1, pence per unit of rate %2</source>
        <translation>%1, centimes l&apos;unité du tarif %2</translation>
    </message>
    <message>
        <source>Enter pence per unit from 0 to %1, such as %2</source>
        <translation>Saisissez des centimes l&apos;unité de 0 à %1, par exemple %2</translation>
    </message>
    <message>
        <source>Enter units from 0 to %1, such as %2</source>
        <translation>Saisissez des unités de 0 à %1, par exemple %2</translation>
    </message>
    <message>
        <source>Data charges not saved</source>
        <translation>Coût des données non enregistré</translation>
    </message>
    <message>
        <source>The data charges could not be saved to &quot;%1&quot;: %2.

The file is unchanged. Press &quot;OK&quot; to try again, or &quot;Cancel&quot; to leave the charges as they were.</source>
        <translation>Le coût des données n&apos;a pas pu être enregistré dans « %1 » : %2.

Le fichier est inchangé. Appuyez sur « OK » pour réessayer, ou sur « Annuler » pour laisser les tarifs tels qu&apos;ils étaient.</translation>
    </message>
</context>
<context>
    <name>DataDir</name>
    <message>
        <source>Dialtaly keeps its files in &quot;%1&quot;, because its own folder &quot;%2&quot; cannot be written. Access logs, tariffs and settings in &quot;%2&quot; are not used; copy them into &quot;%1&quot; to go on with them.</source>
        <translation>Dialtaly range ses fichiers dans «&#xa0;%1&#xa0;», car son propre dossier «&#xa0;%2&#xa0;» n&apos;est pas accessible en écriture. Les journaux, tarifs et réglages de «&#xa0;%2&#xa0;» ne sont pas utilisés&#xa0;; copiez-les dans «&#xa0;%1&#xa0;» pour continuer avec eux.</translation>
    </message>
    <message>
        <source>

The call left waiting in %1 is not copied yet, as another call waits in &quot;%2&quot;; it is copied at a start once that one is dealt with.</source>
        <translation>

La communication en attente dans %1 n&apos;est pas encore copiée, car une autre attend dans «&#xa0;%2&#xa0;»&#xa0;; elle sera copiée à un démarrage, une fois celle-ci traitée.</translation>
    </message>
    <message>
        <source>

The calls left waiting in %1 are not copied yet, as another call waits in &quot;%2&quot;; they are copied at a start once that one is dealt with.</source>
        <translation>

Les communications en attente dans %1 ne sont pas encore copiées, car une autre attend dans «&#xa0;%2&#xa0;»&#xa0;; elles seront copiées à un démarrage, une fois celle-ci traitée.</translation>
    </message>
    <message>
        <source>

The call left waiting in %1 has been copied there, and you are asked about recording it next.</source>
        <translation>

La communication en attente dans %1 y a été copiée&#xa0;; on va vous demander s&apos;il faut l&apos;enregistrer.</translation>
    </message>
    <message>
        <source>

The %1 calls left waiting in %2 have been copied there, and you are asked about recording each next.</source>
        <translation>

Les %1 communications en attente dans %2 y ont été copiées&#xa0;; on va vous demander pour chacune s&apos;il faut l&apos;enregistrer.</translation>
    </message>
    <message>
        <source>

The call left waiting in &quot;%1&quot; could not be copied there: %2. It is tried again at the next start.</source>
        <translation>

La communication en attente dans «&#xa0;%1&#xa0;» n&apos;a pas pu y être copiée&#xa0;: %2. Nouvel essai au prochain démarrage.</translation>
    </message>
    <message>
        <source>

The call left waiting in &quot;%1&quot; could not be copied there: %2. The calls waiting there are tried again at the next start.</source>
        <translation>

La communication en attente dans «&#xa0;%1&#xa0;» n&apos;a pas pu y être copiée&#xa0;: %2. Les communications qui y attendent seront réessayées au prochain démarrage.</translation>
    </message>
</context>
<context>
    <name>DataTariff</name>
    <message>
        <source>it ends after %1 of its %2 numbers</source>
        <translation>il s&apos;arrête après %1 de ses %2 nombres</translation>
    </message>
    <message>
        <source>number %1 of %2 is missing or not a number</source>
        <translation>le nombre %1 sur %2 manque ou n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>number %1 of %2, %3, is not %4</source>
        <translation>le nombre %1 sur %2, %3, n&apos;est pas %4</translation>
    </message>
    <message>
        <source>a price of 0 to %1 pence a unit</source>
        <translation>un prix de 0 à %1 centimes l&apos;unité</translation>
    </message>
    <message>
        <source>0 (off) or 1 (on)</source>
        <translation>0 (désactivé) ou 1 (activé)</translation>
    </message>
    <message>
        <source>a unit of 1000000 bytes (MB) or 1048576 bytes (MiB)</source>
        <translation>une unité de 1000000 octets (Mo) ou 1048576 octets (Mio)</translation>
    </message>
    <message>
        <source>a block of 1 to %1 bytes</source>
        <translation>un bloc de 1 à %1 octets</translation>
    </message>
    <message>
        <source>an allowance of 0 to %1 units</source>
        <translation>un volume inclus de 0 à %1 unités</translation>
    </message>
</context>
<context>
    <name>DesktopOpener</name>
    <message>
        <source>xdg-open did not understand what it was asked</source>
        <translation>xdg-open n&apos;a pas compris la demande</translation>
    </message>
    <message>
        <source>xdg-open found no such file or folder</source>
        <translation>xdg-open n&apos;a trouvé ni ce fichier ni ce dossier</translation>
    </message>
    <message>
        <source>xdg-open found no program set up to open it</source>
        <translation>xdg-open n&apos;a trouvé aucun programme configuré pour l&apos;ouvrir</translation>
    </message>
    <message>
        <source>the program xdg-open chose could not open it</source>
        <translation>le programme choisi par xdg-open n&apos;a pas pu l&apos;ouvrir</translation>
    </message>
    <message>
        <source>xdg-open ended with status %1</source>
        <translation>xdg-open s&apos;est terminé avec le code %1</translation>
    </message>
    <message>
        <source>the desktop has no program set up to open it</source>
        <translation>le bureau n&apos;a aucun programme configuré pour l&apos;ouvrir</translation>
    </message>
    <message>
        <source>xdg-open stopped unexpectedly</source>
        <translation>xdg-open s&apos;est arrêté inopinément</translation>
    </message>
    <message>
        <source>xdg-open could not be started: %1</source>
        <translation>xdg-open n&apos;a pas pu être lancé&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>The data charges file &quot;%1&quot; cannot be read: %2.
Data is not charged until it is mended.</source>
        <translation>Le fichier du coût des données «&#xa0;%1&#xa0;» ne peut pas être lu&#xa0;: %2.
Les données ne sont pas facturées tant qu&apos;il n&apos;est pas réparé.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not replaced with the defaults, as a copy of it could not be kept as &quot;%2&quot;: %3.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;a pas été remplacé par les valeurs par défaut, car une copie n&apos;a pas pu être conservée sous «&#xa0;%2&#xa0;»&#xa0;: %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be removed: %2.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;a pas pu être supprimé&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1: the part of Dialtaly that draws charts and prints could not be loaded.

%2</source>
        <translation>%1 : la partie de Dialtaly qui dessine les graphiques et imprime n’a pas pu être chargée.

%2</translation>
    </message>
    <message>
        <source>The year overview cannot be opened</source>
        <translation>Le bilan de l’année ne peut pas être ouvert</translation>
    </message>
    <message>
        <source>The tariffs cannot be compared</source>
        <translation>Les tarifs ne peuvent pas être comparés</translation>
    </message>
    <message>
        <source>The log cannot be printed</source>
        <translation>Le journal ne peut pas être imprimé</translation>
    </message>
</context>
<context>
    <name>ExtrasLoader</name>
    <message>
        <source>not found</source>
        <translation>introuvable</translation>
    </message>
    <message>
        <source>its folder is owned by another user</source>
        <translation>son dossier appartient à un autre utilisateur</translation>
    </message>
    <message>
        <source>its folder is writable by others</source>
        <translation>son dossier est modifiable par d&apos;autres</translation>
    </message>
    <message>
        <source>a link, not the module itself</source>
        <translation>un lien, et non le module lui-même</translation>
    </message>
    <message>
        <source>a FIFO, not a module</source>
        <translation>une FIFO, et non un module</translation>
    </message>
    <message>
        <source>not an ordinary file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>owned by another user</source>
        <translation>appartient à un autre utilisateur</translation>
    </message>
    <message>
        <source>writable by others</source>
        <translation>modifiable par d&apos;autres</translation>
    </message>
    <message>
        <source>damaged, or not a module of Dialtaly</source>
        <translation>endommagé, ou ce n&apos;est pas un module de Dialtaly</translation>
    </message>
    <message>
        <source>from another version or build of Dialtaly</source>
        <translation>d&apos;une autre version ou compilation de Dialtaly</translation>
    </message>
</context>
<context>
    <name>FollowConnectionDialog</name>
    <message>
        <source> Follow connection</source>
        <translation> Suivre la connexion</translation>
    </message>
    <message>
        <source>&amp;Start and stop the timer with the connection</source>
        <translation>&amp;Démarrer et arrêter avec la connexion</translation>
    </message>
    <message>
        <source>Network &amp;interface:</source>
        <translation>&amp;Interface réseau&#xa0;:</translation>
    </message>
    <message>
        <source>The name &quot;ip link&quot; shows for it: ppp0 for a dial-up modem, wwan0 for a mobile one.</source>
        <translation>Le nom affiché par «&#xa0;ip link&#xa0;»&#xa0;: ppp0 pour un modem téléphonique, wwan0 pour un modem mobile.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a network interface name: %2.

A name has 1 to 15 letters, digits or signs such as &quot;-&quot; and &quot;_&quot;, like ppp0 or wwan0.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nom d&apos;interface réseau&#xa0;: %2.

Un nom compte de 1 à 15 lettres, chiffres ou signes comme «&#xa0;-&#xa0;» et «&#xa0;_&#xa0;», par exemple ppp0 ou wwan0.</translation>
    </message>
    <message>
        <source>The connection settings could not be saved to &quot;%1&quot;:
%2

They stay as they were.</source>
        <translation>Les réglages de connexion n&apos;ont pas pu être enregistrés dans «&#xa0;%1&#xa0;»&#xa0;:
%2

Ils restent inchangés.</translation>
    </message>
</context>
<context>
    <name>FollowGate</name>
    <message>
        <source>The connection &quot;%1&quot; cannot be followed: %2.

Start and stop the timer by hand meanwhile.</source>
        <translation>La connexion «&#xa0;%1&#xa0;» ne peut pas être suivie&#xa0;: %2.

En attendant, démarrez et arrêtez le chronomètre à la main.</translation>
    </message>
</context>
<context>
    <name>FollowSettings</name>
    <message>
        <source>it is empty</source>
        <translation>il est vide</translation>
    </message>
    <message>
        <source>it is longer than %1 bytes</source>
        <translation>il dépasse %1 octets</translation>
    </message>
    <message>
        <source>&quot;.&quot; and &quot;..&quot; name no interface</source>
        <translation>«&#xa0;.&#xa0;» et «&#xa0;..&#xa0;» ne désignent aucune interface</translation>
    </message>
    <message>
        <source>it holds a space, &quot;/&quot;, &quot;:&quot; or a control character</source>
        <translation>il contient une espace, «&#xa0;/&#xa0;», «&#xa0;:&#xa0;» ou un caractère de contrôle</translation>
    </message>
    <message>
        <source>it holds %1 lines, not two</source>
        <translation>il contient %1 lignes au lieu de deux</translation>
    </message>
    <message>
        <source>its first line is not &quot;Follow=0&quot; or &quot;Follow=1&quot;</source>
        <translation>sa première ligne n&apos;est ni «&#xa0;Follow=0&#xa0;» ni «&#xa0;Follow=1&#xa0;»</translation>
    </message>
    <message>
        <source>its second line does not begin &quot;Interface=&quot;</source>
        <translation>sa deuxième ligne ne commence pas par «&#xa0;Interface=&#xa0;»</translation>
    </message>
    <message>
        <source>it is not UTF-8 text</source>
        <translation>ce n&apos;est pas du texte UTF-8</translation>
    </message>
    <message>
        <source>the interface name is not one: %1</source>
        <translation>le nom d&apos;interface n&apos;est pas valable&#xa0;: %1</translation>
    </message>
    <message>
        <source>The connection settings file &quot;%1&quot; cannot be used:
%2

The timer does not follow the connection until it is set again with Edit &gt; Follow connection.</source>
        <translation>Le fichier de réglages de connexion «&#xa0;%1&#xa0;» est inutilisable&#xa0;:
%2

Le chronomètre ne suit plus la connexion tant qu&apos;elle n&apos;est pas réglée à nouveau dans Édition &gt; Suivre la connexion.</translation>
    </message>
</context>
<context>
    <name>GetBudget</name>
    <message>
        <source> How do much do you want to<byte value="xd"/>
 spend on the internet each<byte value="xd"/>
 month? Enter the amount in %1</source>
        <extracomment>Three lines broken by hand to fit the box; %1 is the currency symbol.</extracomment>
        <translation> Combien voulez-vous dépenser<byte value="xd"/>
 chaque mois pour Internet&#xa0;?<byte value="xd"/>
 Saisissez le montant en %1</translation>
    </message>
    <message>
        <source> Budget</source>
        <translation> Budget</translation>
    </message>
    <message>
        <source>Monthly Budget</source>
        <translation>Budget mensuel</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Enter an amount above 0 and up to %1, such as %2</source>
        <translation>Saisissez un montant supérieur à 0 et jusqu&apos;à %1, par exemple %2</translation>
    </message>
    <message>
        <source>The budget could not be saved to &quot;%1&quot;:
%2

The budget stays as it was.</source>
        <translation>Le budget n&apos;a pas pu être enregistré dans «&#xa0;%1&#xa0;»&#xa0;:
%2

Il reste inchangé.</translation>
    </message>
    <message>
        <source>Monthly budget in %1</source>
        <translation>Budget mensuel en %1</translation>
    </message>
</context>
<context>
    <name>ISP</name>
    <message>
        <source> ISP Charges</source>
        <translation> Coût du FAI</translation>
    </message>
    <message>
        <source>ISP Charges</source>
        <translation>Coût du FAI</translation>
    </message>
    <message>
        <source>Enter the monthly charge by your internet service provider, and the number of hours at this rate. (999 hours means unlimited access)</source>
        <translation>Saisissez le forfait mensuel de votre fournisseur d&apos;accès et le nombre d&apos;heures qu&apos;il comprend. (999 heures signifie accès illimité)</translation>
    </message>
    <message>
        <source>Monthly ISP charges</source>
        <translation>Forfait mensuel du FAI</translation>
    </message>
    <message>
        <source>hours     %1</source>
        <translation>heures    %1</translation>
    </message>
    <message>
        <source>fixed cost</source>
        <translation>forfait</translation>
    </message>
    <message>
        <source>hours @ %1</source>
        <translation>h à       %1</translation>
    </message>
    <message>
        <source>per hour</source>
        <translation>de l&apos;heure</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Your internet service provider (ISP) may offer unlimited access for a fixed fee. In this case you would enter 999 for the hours (the maximum number you can enter), and the fixed cost like this:</source>
        <translation>Votre fournisseur d&apos;accès (FAI) propose peut-être un accès illimité pour un forfait fixe. Dans ce cas, saisissez 999 pour les heures (le plus grand nombre possible) et le forfait, comme ceci&#xa0;:</translation>
    </message>
    <message>
        <source>(Leave the remaining boxes blank)</source>
        <translation>(Laissez les autres cases vides)</translation>
    </message>
    <message>
        <source>On the other hand, you may pay a small fixed charge for a limited number of hours, and pay an hourly rate for anything over a set time. For instance, you may pay a fixed fee of %1 and get 5 hours free, then anything over that is %2 per hour. Here&apos;s what you&apos;d enter:</source>
        <translation>Vous pouvez aussi payer un petit forfait pour un nombre d&apos;heures limité, puis un tarif horaire au-delà. Par exemple, un forfait de %1 avec 5 heures comprises, puis %2 l&apos;heure au-delà. Voici ce qu&apos;il faut saisir&#xa0;:</translation>
    </message>
    <message>
        <source>Enter hours from 0 to %1, such as 5 or %2</source>
        <translation>Saisissez des heures de 0 à %1, par exemple 5 ou %2</translation>
    </message>
    <message>
        <source>Enter an amount from 0 to %1, such as %2</source>
        <translation>Saisissez un montant de 0 à %1, par exemple %2</translation>
    </message>
    <message>
        <source>ISP charges not saved</source>
        <translation>Coût du FAI non enregistré</translation>
    </message>
    <message>
        <source>The ISP charges could not be saved to &quot;%1&quot;: %2.

The file is unchanged. Press &quot;OK&quot; to try again, or &quot;Cancel&quot; to leave the charges as they were.</source>
        <translation>Le coût du FAI n&apos;a pas pu être enregistré dans «&#xa0;%1&#xa0;»&#xa0;: %2.

Le fichier est inchangé. Cliquez sur «&#xa0;OK&#xa0;» pour réessayer, ou sur «&#xa0;Annuler&#xa0;» pour laisser le coût tel qu&apos;il était.</translation>
    </message>
    <message>
        <source>Hours for the fixed cost</source>
        <translation>Heures comprises dans le forfait</translation>
    </message>
    <message>
        <source>Fixed cost in %1</source>
        <translation>Forfait en %1</translation>
    </message>
    <message>
        <source>Hours at the hourly rate</source>
        <translation>Heures au tarif horaire</translation>
    </message>
    <message>
        <source>Cost per hour in %1</source>
        <translation>Coût par heure en %1</translation>
    </message>
    <message>
        <source>The second row is for the time beyond the hours of the fixed cost: 999 hours @ %1 per hour means each hour over them costs %1.</source>
        <translation>La seconde ligne vaut pour le temps au-delà des heures du forfait&#xa0;: 999 h à %1 de l&apos;heure signifie que chaque heure en plus coûte %1.</translation>
    </message>
    <message>
        <source>999  hours           %1  fixed cost</source>
        <extracomment>What to type into the boxes, lined up under them: %1 is the amount with its currency (&quot;£9.80&quot;, &quot;9,80 €&quot;).</extracomment>
        <translation>999  heures          %1  forfait</translation>
    </message>
    <message>
        <source>5  hours            %1  fixed cost
999  hours  @  %2  per hour</source>
        <extracomment>What to type into the boxes, lined up under them: %1 and %2 are the amounts with their currency (&quot;£5.00&quot;, &quot;5,00 €&quot;).</extracomment>
        <translation>5  heures           %1  forfait
999  h  à  %2  de l&apos;heure</translation>
    </message>
</context>
<context>
    <name>LogCsv</name>
    <message>
        <source>the access log &quot;%1&quot; could not be read: %2</source>
        <translation>le journal «&#xa0;%1&#xa0;» n&apos;a pas pu être lu&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>LogExport</name>
    <message>
        <source>Export access log</source>
        <translation>Exporter le journal</translation>
    </message>
    <message>
        <source>There is no access log for %1 to export.</source>
        <translation>Il n&apos;y a pas de journal de %1 à exporter.</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Fichiers CSV (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The access log cannot be exported over itself. Choose another name for the CSV file.</source>
        <translation>Le journal ne peut pas être exporté sur lui-même. Choisissez un autre nom pour le fichier CSV.</translation>
    </message>
    <message>
        <source>The access log for %1 was not exported to &quot;%2&quot;: %3.</source>
        <translation>Le journal de %1 n&apos;a pas été exporté vers «&#xa0;%2&#xa0;»&#xa0;: %3.</translation>
    </message>
    <message>
        <source>1 call of %1&apos;s access log was exported to:</source>
        <translation>1 communication du journal de %1 a été exportée vers&#xa0;:</translation>
    </message>
    <message>
        <source>%1 calls of %2&apos;s access log were exported to:</source>
        <translation>%1 communications du journal de %2 ont été exportées vers&#xa0;:</translation>
    </message>
    <message>
        <source>

1 line was not a call and was left out.</source>
        <translation>

1 ligne n&apos;était pas une communication et a été ignorée.</translation>
    </message>
    <message>
        <source>

%1 lines were not calls and were left out.</source>
        <translation>

%1 lignes n&apos;étaient pas des communications et ont été ignorées.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.

Replace it with the access log for %2?</source>
        <translation>«&#xa0;%1&#xa0;» existe déjà.

Le remplacer par le journal de %2&#xa0;?</translation>
    </message>
</context>
<context>
    <name>LogPanel</name>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Charger</translation>
    </message>
    <message>
        <source>Internet access log</source>
        <translation>Journal des connexions</translation>
    </message>
    <message>
        <source> Cost   Time   Date                          Duration</source>
        <extracomment>Over the log&apos;s columns, in a fixed-pitch font: each word starts in the same column as its English one, so the line is as long as the English.</extracomment>
        <translation> Coût   Heure  Date                          Durée</translation>
    </message>
    <message>
        <source>The access log %1 cannot be read: %2</source>
        <translation>Le journal %1 ne peut pas être lu&#xa0;: %2</translation>
    </message>
    <message>
        <source>Delete Log</source>
        <translation>Supprimer le journal</translation>
    </message>
    <message>
        <source>Are you sure you want to delete 
<byte value="xd"/>%1&apos;s access log?</source>
        <translation>Voulez-vous vraiment supprimer 
<byte value="xd"/>le journal de %1&#xa0;?</translation>
    </message>
    <message>
        <source>The access log %1 could not be deleted: %2</source>
        <translation>Le journal %1 n&apos;a pas pu être supprimé&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1&apos;s access log has been moved to the trash, as &quot;%2&quot;. To undo, restore it from the trash.</source>
        <translation>Le journal de %1 a été mis à la corbeille sous «&#xa0;%2&#xa0;». Pour annuler, restaurez-le depuis la corbeille.</translation>
    </message>
    <message>
        <source>      Access log</source>
        <extracomment>The printed listing&apos;s heading; the blanks in front indent it.</extracomment>
        <translation>      Journal des connexions</translation>
    </message>
    <message>
        <source>      Access log for %1</source>
        <translation>      Journal de %1</translation>
    </message>
    <message>
        <source>     Cost   Time   Date                          Duration</source>
        <extracomment>Over the printed log&apos;s columns, in a fixed-pitch font: each word starts in the same column as its English one, so the line is as long as the English.</extracomment>
        <translation>     Coût   Heure  Date                          Durée</translation>
    </message>
    <message>
        <source>Data</source>
        <extracomment>Heads the column of each call&apos;s data in the log&apos;s listing and printout.</extracomment>
        <translation>Données</translation>
    </message>
    <message>
        <source>Cost</source>
        <comment>of the data</comment>
        <extracomment>Heads the column of each call&apos;s data cost, right of &quot;Data&quot;.</extracomment>
        <translation>Coût</translation>
    </message>
    <message>
        <source> Data cost: %1    (%2)</source>
        <extracomment>Under the listed log, in a fixed-pitch font, like &quot; Tel cost&quot;: the month&apos;s data cost, then in brackets the data it moved.</extracomment>
        <translation>  Données&#xa0;: %1    (%2)</translation>
    </message>
</context>
<context>
    <name>LogPrinting</name>
    <message>
        <source>Print log file</source>
        <translation>Imprimer le journal</translation>
    </message>
    <message>
        <source>%1 It could not be saved as %2 either: %3</source>
        <translation>%1 Il n&apos;a pas pu non plus être enregistré sous %2&#xa0;: %3</translation>
    </message>
    <message>
        <source> It was saved as:</source>
        <translation> Il a été enregistré sous&#xa0;:</translation>
    </message>
    <message>
        <source>its listing could not be drawn</source>
        <translation>sa liste n&apos;a pas pu être dessinée</translation>
    </message>
    <message>
        <source>no scratch folder (%1)</source>
        <translation>pas de dossier de travail (%1)</translation>
    </message>
    <message>
        <source>The access log was neither printed nor saved: %1.</source>
        <translation>Le journal n&apos;a été ni imprimé ni enregistré&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The access log was not printed: %1.</source>
        <translation>Le journal n&apos;a pas été imprimé&#xa0;: %1.</translation>
    </message>
    <message>
        <source>No printer is installed, so the access log was not printed.</source>
        <translation>Aucune imprimante n&apos;est installée&#xa0;; le journal n&apos;a donc pas été imprimé.</translation>
    </message>
    <message>
        <source>The access log was not printed: the printer &quot;%1&quot; did not take it (%2).</source>
        <translation>Le journal n&apos;a pas été imprimé&#xa0;: l&apos;imprimante «&#xa0;%1&#xa0;» ne l&apos;a pas accepté (%2).</translation>
    </message>
    <message>
        <source>The access log went to the printer &quot;%1&quot; as job %2.</source>
        <translation>Le journal a été envoyé à l&apos;imprimante «&#xa0;%1&#xa0;» comme tâche %2.</translation>
    </message>
    <message>
        <source> It waits there, as %1.</source>
        <translation> Il y attend, car %1.</translation>
    </message>
    <message>
        <source>The access log was not printed on &quot;%1&quot;: %2.</source>
        <translation>Le journal n&apos;a pas été imprimé sur «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Access log</source>
        <extracomment>The name of the file the printed listing is saved as, and of its print job.</extracomment>
        <translation>Journal des connexions</translation>
    </message>
    <message>
        <source>Access log for %1</source>
        <extracomment>The name of the file the printed listing of a month is saved as (&quot;Access log for December.pdf&quot;), and of its print job.</extracomment>
        <translation>Journal des connexions (%1)</translation>
    </message>
</context>
<context>
    <name>Look</name>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source> This is Dialtaly v1.5 - v2.0 is now available!</source>
        <translation> Ceci est Dialtaly v1.5 – la v2.0 est disponible&#xa0;!</translation>
    </message>
    <message>
        <source>This is Dialtaly v1.5 - v2.0 is now available</source>
        <translation>Ceci est Dialtaly v1.5 – la v2.0 est disponible</translation>
    </message>
</context>
<context>
    <name>MainMenus</name>
    <message>
        <source>Data charges...</source>
        <translation>Coût des données...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Load access log</source>
        <translation>Charger le journal</translation>
    </message>
    <message>
        <source>Close access log</source>
        <translation>Fermer le journal</translation>
    </message>
    <message>
        <source>Delete Access log</source>
        <translation>Supprimer le journal</translation>
    </message>
    <message>
        <source>Print log file</source>
        <translation>Imprimer le journal</translation>
    </message>
    <message>
        <source>Year overview</source>
        <translation>Bilan de l&apos;année</translation>
    </message>
    <message>
        <source>Compare tariffs...</source>
        <translation>Comparer les tarifs...</translation>
    </message>
    <message>
        <source>Export access log...</source>
        <translation>Exporter le journal...</translation>
    </message>
    <message>
        <source>Open data folder</source>
        <translation>Ouvrir le dossier des données</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>Telephone charges  </source>
        <translation>Tarifs téléphoniques  </translation>
    </message>
    <message>
        <source>ISP charges  </source>
        <translation>Coût du FAI  </translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>Budget</translation>
    </message>
    <message>
        <source>Follow connection...</source>
        <translation>Suivre la connexion...</translation>
    </message>
    <message>
        <source>Go website list</source>
        <translation>Liste des sites web</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>24-hour clock</source>
        <translation>Horloge sur 24 heures</translation>
    </message>
    <message>
        <source>12-hour clock</source>
        <translation>Horloge sur 12 heures</translation>
    </message>
    <message>
        <source>Update every 1sec</source>
        <translation>Actualiser chaque seconde</translation>
    </message>
    <message>
        <source>Update every %1secs</source>
        <translation>Actualiser toutes les %1 secondes</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>A&amp;ller à</translation>
    </message>
    <message>
        <source>Website %1</source>
        <translation>Site web %1</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Fe&amp;nêtre</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Ce mois-ci</translation>
    </message>
    <message>
        <source>This call</source>
        <translation>Cette communication</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Read the manual</source>
        <translation>Lire le manuel</translation>
    </message>
    <message>
        <source>Upgrades + Contacts  </source>
        <translation>Mises à jour + Contact  </translation>
    </message>
    <message>
        <source>Go to Dialtaly website</source>
        <translation>Aller sur le site de Dialtaly</translation>
    </message>
    <message>
        <source>About Dialtaly...  </source>
        <translation>À propos de Dialtaly...  </translation>
    </message>
</context>
<context>
    <name>Manual</name>
    <message>
        <source>Dialtaly manual</source>
        <translation>Manuel de Dialtaly</translation>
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
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Text to copy</source>
        <translation>Texte à copier</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Conserver</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Abandonner</translation>
    </message>
    <message>
        <source>&amp;Go back</source>
        <translation>&amp;Revenir</translation>
    </message>
</context>
<context>
    <name>MonthPace</name>
    <message>
        <source>Month-end estimate at this pace: %1 (telephone %2, ISP %3, data %4)</source>
        <translation>Estimation en fin de mois à ce rythme&#xa0;: %1 (téléphone %2, FAI %3, données %4)</translation>
    </message>
    <message>
        <source>By today an even pace would have spent %1 of %2</source>
        <translation>À rythme régulier, %1 sur %2 seraient dépensés à ce jour</translation>
    </message>
    <message>
        <source>Month-end estimate: too early to tell</source>
        <translation>Estimation en fin de mois&#xa0;: trop tôt pour le dire</translation>
    </message>
    <message>
        <source>Month-end estimate: %1, the ISP&apos;s fee, as there are no calls yet</source>
        <translation>Estimation en fin de mois&#xa0;: %1, le forfait du FAI, faute de communications</translation>
    </message>
    <message>
        <source>Month-end estimate at this pace: %1 (telephone %2, ISP %3)</source>
        <translation>Estimation en fin de mois à ce rythme&#xa0;: %1 (téléphone %2, FAI %3)</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>This month&apos;s budget is spent: %1</source>
        <translation>Le budget du mois est épuisé&#xa0;: %1</translation>
    </message>
    <message>
        <source>80% of this month&apos;s budget is spent: %1</source>
        <translation>80&#xa0;% du budget du mois est dépensé&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>MonthSummary</name>
    <message>
        <source>Total time: %1</source>
        <translation>Temps total&#xa0;: %1</translation>
    </message>
    <message>
        <source>Tel cost: %1</source>
        <translation>Téléphone&#xa0;: %1</translation>
    </message>
    <message>
        <source>ISP cost: %1</source>
        <translation>FAI&#xa0;: %1</translation>
    </message>
    <message>
        <source>Total cost: %1</source>
        <translation>Total&#xa0;: %1</translation>
    </message>
    <message>
        <source>      Time: %1</source>
        <extracomment>Under the listed log, in a fixed-pitch font: the four words before the colons end in the same column, so all four lines start with as many characters.</extracomment>
        <translation>    Temps&#xa0;: %1</translation>
    </message>
    <message>
        <source>  Tel cost: %1    (%2 calls)</source>
        <translation>Téléphone&#xa0;: %1    (%2 communications)</translation>
    </message>
    <message>
        <source>  ISP cost: %1</source>
        <translation>      FAI&#xa0;: %1</translation>
    </message>
    <message>
        <source>The access log &quot;%1&quot; could not be read:
%2

This month&apos;s figures leave it out.</source>
        <translation>Le journal «&#xa0;%1&#xa0;» n&apos;a pas pu être lu&#xa0;:
%2

Les chiffres du mois n&apos;en tiennent pas compte.</translation>
    </message>
    <message>
        <source>No time limit</source>
        <translation>Temps illimité</translation>
    </message>
    <message>
        <source>Free time left: %1</source>
        <translation>Temps inclus restant&#xa0;: %1</translation>
    </message>
    <message>
        <source>No free time left!</source>
        <translation>Plus de temps inclus&#xa0;!</translation>
    </message>
    <message>
        <source>Total cost: %1</source>
        <comment>under the log</comment>
        <translation>    Total&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>MonthWatch</name>
    <message>
        <source>Data this month: %1, %2</source>
        <translation>Données ce mois-ci&#xa0;: %1, %2</translation>
    </message>
    <message>
        <source>Data: %1 received, %2 sent, %3 so far</source>
        <translation>Données&#xa0;: %1 reçus, %2 envoyés, %3 jusqu’ici</translation>
    </message>
    <message>
        <source>, the call so far included</source>
        <translation>, communication en cours comprise</translation>
    </message>
    <message>
        <source>Dialtaly: a call is running</source>
        <translation>Dialtaly&#xa0;: communication en cours</translation>
    </message>
    <message>
        <source>%1, %2 so far</source>
        <translation>%1, %2 jusqu&apos;ici</translation>
    </message>
    <message>
        <source>Dialtaly: no call running</source>
        <translation>Dialtaly&#xa0;: aucune communication en cours</translation>
    </message>
    <message>
        <source>This month: %1 of a %2 budget</source>
        <translation>Ce mois-ci&#xa0;: %1 sur un budget de %2</translation>
    </message>
</context>
<context>
    <name>NetlinkWatcher</name>
    <message>
        <source>no netlink socket</source>
        <translation>pas de socket netlink</translation>
    </message>
    <message>
        <source>the netlink socket cannot listen to links</source>
        <translation>le socket netlink ne peut pas écouter les liens</translation>
    </message>
    <message>
        <source>the links could not be asked for</source>
        <translation>les liens n&apos;ont pas pu être demandés</translation>
    </message>
</context>
<context>
    <name>Opener</name>
    <message>
        <source>it is not a complete web address</source>
        <translation>ce n&apos;est pas une adresse web complète</translation>
    </message>
    <message>
        <source>there is no address</source>
        <translation>il n&apos;y a pas d&apos;adresse</translation>
    </message>
    <message>
        <source>it holds a line break or another control character</source>
        <translation>elle contient un saut de ligne ou un autre caractère de contrôle</translation>
    </message>
    <message>
        <source>an address cannot start with &quot;-&quot;</source>
        <translation>une adresse ne peut pas commencer par «&#xa0;-&#xa0;»</translation>
    </message>
    <message>
        <source>the mail link holds no mail address</source>
        <translation>le lien de courriel ne contient aucune adresse</translation>
    </message>
    <message>
        <source>the mail link asks to attach a file to the mail</source>
        <translation>le lien de courriel demande de joindre un fichier</translation>
    </message>
    <message>
        <source>it is not a valid mail link</source>
        <translation>ce n&apos;est pas un lien de courriel valable</translation>
    </message>
    <message>
        <source>only web addresses (http, https) and mail links (mailto) are opened, and this one is &quot;%1:&quot;</source>
        <translation>seules les adresses web (http, https) et les liens de courriel (mailto) sont ouverts, et celle-ci est «&#xa0;%1:&#xa0;»</translation>
    </message>
    <message>
        <source>it is not a web address</source>
        <translation>ce n&apos;est pas une adresse web</translation>
    </message>
    <message>
        <source>Address not opened</source>
        <translation>Adresse non ouverte</translation>
    </message>
    <message>
        <source>The address &quot;%1&quot; was not opened: %2.</source>
        <translation>L&apos;adresse «&#xa0;%1&#xa0;» n&apos;a pas été ouverte&#xa0;: %2.</translation>
    </message>
    <message>
        <source>No mail program took the mail link, so no mail was started%1. You can copy the mail address below into your mail program.</source>
        <translation>Aucun programme de courriel n&apos;a pris le lien&#xa0;; aucun message n&apos;a donc été commencé%1. Vous pouvez copier l&apos;adresse ci-dessous dans votre logiciel de courriel.</translation>
    </message>
    <message>
        <source>No web browser took the address, so it was not opened%1. You can copy it below into your browser.</source>
        <translation>Aucun navigateur n&apos;a pris l&apos;adresse&#xa0;; elle n&apos;a donc pas été ouverte%1. Vous pouvez la copier ci-dessous dans votre navigateur.</translation>
    </message>
    <message>
        <source>Data folder not opened</source>
        <translation>Dossier des données non ouvert</translation>
    </message>
    <message>
        <source>No file manager took the data folder, so it was not opened%1. Dialtaly keeps its files in the folder below.</source>
        <translation>Aucun gestionnaire de fichiers n&apos;a pris le dossier des données&#xa0;; il n&apos;a donc pas été ouvert%1. Dialtaly range ses fichiers dans le dossier ci-dessous.</translation>
    </message>
</context>
<context>
    <name>PrintService</name>
    <message>
        <source>the print service (CUPS, at %1) is not running or cannot be reached</source>
        <translation>le service d&apos;impression (CUPS, à %1) ne fonctionne pas ou est injoignable</translation>
    </message>
    <message>
        <source>the print service did not list its printers: %1</source>
        <translation>le service d&apos;impression n&apos;a pas listé ses imprimantes&#xa0;: %1</translation>
    </message>
    <message>
        <source>the printer is stopped</source>
        <translation>l&apos;imprimante est arrêtée</translation>
    </message>
</context>
<context>
    <name>RestoreDefaults</name>
    <message>
        <source>telephone charges</source>
        <translation>les tarifs téléphoniques</translation>
    </message>
    <message>
        <source>ISP charges</source>
        <translation>le coût du FAI</translation>
    </message>
    <message>
        <source>Go menu web sites</source>
        <translation>les sites web du menu Aller à</translation>
    </message>
    <message>
        <source>Restore defaults will replace:

</source>
        <translation>Le rétablissement des valeurs par défaut remplacera&#xa0;:

</translation>
    </message>
    <message>
        <source>    your %1 in %2
</source>
        <translation>    %1 dans %2
</translation>
    </message>
    <message>
        <source>    your clock and update settings (to 12-hour, every 1sec)
</source>
        <translation>    vos réglages d&apos;horloge et d&apos;actualisation (sur 12 heures, chaque seconde)
</translation>
    </message>
    <message>
        <source>Your present file will be kept as:

</source>
        <translation>Votre fichier actuel sera conservé sous&#xa0;:

</translation>
    </message>
    <message>
        <source>Your present files will be kept as:

</source>
        <translation>Vos fichiers actuels seront conservés sous&#xa0;:

</translation>
    </message>
    <message>
        <source>
in the folder
%1

</source>
        <translation>
dans le dossier
%1

</translation>
    </message>
    <message>
        <source>Restore the defaults?</source>
        <translation>Rétablir les valeurs par défaut&#xa0;?</translation>
    </message>
    <message>
        <source>data charges</source>
        <translation>le coût des données</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>it is a folder, not a file</source>
        <translation>c&apos;est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>it is a pipe (FIFO), not an ordinary file</source>
        <translation>c&apos;est un tube (FIFO), pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is a device, not an ordinary file</source>
        <translation>c&apos;est un périphérique, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is not an ordinary file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 Mio</translation>
    </message>
    <message>
        <source>%1 KiB</source>
        <translation>%1 Kio</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>it is larger than %1</source>
        <translation>il dépasse %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be removed: %2</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;a pas pu être supprimé&#xa0;: %2</translation>
    </message>
    <message>
        <source>it is a link to &quot;%1&quot; (%2)</source>
        <translation>c&apos;est un lien vers « %1 » (%2)</translation>
    </message>
    <message>
        <source>it is a link to &quot;%1&quot;</source>
        <translation>c&apos;est un lien vers « %1 »</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>il appartient à un autre utilisateur</translation>
    </message>
    <message>
        <source>the same file has another name too (a hard link)</source>
        <translation>le même fichier porte aussi un autre nom (un lien physique)</translation>
    </message>
</context>
<context>
    <name>SavePicture</name>
    <message>
        <source>Save the chart as PNG</source>
        <translation>Enregistrer le graphique en PNG</translation>
    </message>
    <message>
        <source>PNG pictures (*.png);;All files (*)</source>
        <translation>Images PNG (*.png);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is one of Dialtaly&apos;s own files. Choose another name for the picture.</source>
        <translation>«&#xa0;%1&#xa0;» est l&apos;un des fichiers de Dialtaly. Choisissez un autre nom pour l&apos;image.</translation>
    </message>
    <message>
        <source>the picture could not be made</source>
        <translation>l&apos;image n&apos;a pas pu être créée</translation>
    </message>
    <message>
        <source>The chart was not saved as &quot;%1&quot;: %2.</source>
        <translation>Le graphique n&apos;a pas été enregistré sous «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The chart was saved as:</source>
        <translation>Le graphique a été enregistré sous&#xa0;:</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>a link</source>
        <translation>un lien</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>a pipe (FIFO)</source>
        <translation>un tube (FIFO)</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>a device or other special file</source>
        <translation>un périphérique ou un autre fichier spécial</translation>
    </message>
    <message>
        <source>Dialtaly cannot start: &quot;%1&quot;, where it keeps the lock that lets one copy run on these files, %2.

Remove &quot;%1&quot; and start Dialtaly again.</source>
        <translation>Dialtaly ne peut pas démarrer&#xa0;: «&#xa0;%1&#xa0;», où se trouve le verrou qui ne laisse tourner qu&apos;une copie sur ces fichiers, %2.

Supprimez «&#xa0;%1&#xa0;» et relancez Dialtaly.</translation>
    </message>
    <message>
        <source>is %1, not a file</source>
        <translation>est %1, pas un fichier</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>ne peut pas être lu (%1)</translation>
    </message>
    <message>
        <source>is not a file</source>
        <translation>n&apos;est pas un fichier</translation>
    </message>
    <message>
        <source>was left by a copy that no longer runs, but cannot be removed (%1)</source>
        <translation>a été laissé par une copie qui ne tourne plus, mais ne peut pas être supprimé (%1)</translation>
    </message>
    <message>
        <source>a file</source>
        <translation>un fichier</translation>
    </message>
    <message>
        <source>Dialtaly cannot make the socket through which a second copy started on these files would bring this one to the front: %1.

Dialtaly runs all the same; a second copy only says that it is already running.</source>
        <translation>Dialtaly ne peut pas créer le socket par lequel une deuxième copie lancée sur ces fichiers ferait passer celle-ci au premier plan&#xa0;: %1.

Dialtaly tourne quand même&#xa0;; une deuxième copie indique seulement qu&apos;il tourne déjà.</translation>
    </message>
    <message>
        <source>no runtime folder is set (XDG_RUNTIME_DIR)</source>
        <translation>aucun dossier d&apos;exécution n&apos;est défini (XDG_RUNTIME_DIR)</translation>
    </message>
    <message>
        <source>the runtime folder &quot;%1&quot; is not a full path</source>
        <translation>le dossier d&apos;exécution «&#xa0;%1&#xa0;» n&apos;est pas un chemin complet</translation>
    </message>
    <message>
        <source>the runtime folder &quot;%1&quot; cannot be used (%2)</source>
        <translation>le dossier d&apos;exécution «&#xa0;%1&#xa0;» est inutilisable (%2)</translation>
    </message>
    <message>
        <source>the runtime folder &quot;%1&quot; is not a folder that only you can open and write in</source>
        <translation>le dossier d&apos;exécution «&#xa0;%1&#xa0;» n&apos;est pas un dossier que vous seul pouvez ouvrir et modifier</translation>
    </message>
    <message>
        <source>its name &quot;%1&quot; is taken by %2</source>
        <translation>son nom «&#xa0;%1&#xa0;» est déjà pris par %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be made (%2)</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas être créé (%2)</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>&quot;%1&quot; could not be read (%2); the default ISP plan is used.</source>
        <translation>«&#xa0;%1&#xa0;» n’a pas pu être lu (%2)&#xa0;; le forfait FAI par défaut s’applique.</translation>
    </message>
    <message>
        <source>Budget: %1 (%2% spent)</source>
        <translation>Budget&#xa0;:&#xa0;%1 (%2&#xa0;% dépensé)</translation>
    </message>
    <message>
        <source>Dialtaly is not running on these files.</source>
        <translation>Dialtaly n’est pas ouvert sur ces fichiers.</translation>
    </message>
    <message>
        <source>No call is running.</source>
        <translation>Aucune communication en cours.</translation>
    </message>
    <message>
        <source>Call running: %1, %2 so far</source>
        <translation>Communication en cours&#xa0;:&#xa0;%1,&#xa0;%2 jusqu’ici</translation>
    </message>
    <message>
        <source>Total with the running call: %1</source>
        <translation>Total avec la communication en cours&#xa0;:&#xa0;%1</translation>
    </message>
    <message>
        <source>Dialtaly runs on these files but does not answer.</source>
        <translation>Dialtaly est ouvert sur ces fichiers mais ne répond pas.</translation>
    </message>
</context>
<context>
    <name>TariffComparison</name>
    <message>
        <source>The %1 file &quot;%2&quot; cannot be read: %3.</source>
        <translation>Le fichier «&#xa0;%2&#xa0;» (%1) ne peut pas être lu&#xa0;: %3.</translation>
    </message>
    <message>
        <source>The access log &quot;%1&quot; could not be read: %2</source>
        <translation>Le journal «&#xa0;%1&#xa0;» n&apos;a pas pu être lu&#xa0;: %2</translation>
    </message>
    <message>
        <source>Over the last 12 months the alternative would have cost the same.</source>
        <translation>Sur les 12 derniers mois, l&apos;autre offre aurait coûté autant.</translation>
    </message>
    <message>
        <source>Over the last 12 months the alternative would have cost %1 less%2.</source>
        <extracomment>%2 is the difference in percent, &quot; (5.2%)&quot;, or nothing.</extracomment>
        <translation>Sur les 12 derniers mois, l&apos;autre offre aurait coûté %1 de moins%2.</translation>
    </message>
    <message>
        <source>Over the last 12 months the alternative would have cost %1 more%2.</source>
        <translation>Sur les 12 derniers mois, l&apos;autre offre aurait coûté %1 de plus%2.</translation>
    </message>
    <message>
        <source>telephone tariff</source>
        <translation>tarif téléphonique</translation>
    </message>
    <message>
        <source>ISP plan</source>
        <translation>forfait FAI</translation>
    </message>
    <message>
        <source> (%1%)</source>
        <translation> (%1&#xa0;%)</translation>
    </message>
    <message>
        <source>data charges</source>
        <translation>coût des données</translation>
    </message>
</context>
<context>
    <name>TariffFiles</name>
    <message>
        <source>telephone charges</source>
        <translation>tarifs téléphoniques</translation>
    </message>
    <message>
        <source>ISP charges</source>
        <translation>tarifs du FAI</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be written: %2.
Dialtaly uses its default charges for now.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;a pas pu être écrit&#xa0;: %2.
Dialtaly utilise pour l&apos;instant ses tarifs par défaut.</translation>
    </message>
    <message>
        <source>The default charges could not be written to &quot;%1&quot;: %2.</source>
        <translation>Les tarifs par défaut n&apos;ont pas pu être écrits dans «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Damaged file</source>
        <translation>Fichier endommagé</translation>
    </message>
    <message>
        <source>The %1 file &quot;%2&quot; cannot be read: %3.

Replace it with the default %1? The damaged file will be kept beside it.
If you answer No, the file is left as it is and Dialtaly uses the %1 it already holds until the file is mended.</source>
        <translation>Le fichier des %1 «&#xa0;%2&#xa0;» ne peut pas être lu&#xa0;: %3.

Le remplacer par les %1 par défaut&#xa0;? Le fichier endommagé sera conservé à côté.
Si vous répondez Non, le fichier reste tel quel et Dialtaly utilise les %1 qu&apos;il a déjà, jusqu&apos;à ce que le fichier soit réparé.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be replaced: %2.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;a pas pu être remplacé&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The default %1 are in place. The damaged file was kept as &quot;%2&quot;.</source>
        <translation>Les %1 par défaut sont en place. Le fichier endommagé a été conservé sous «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; still cannot be read: %2.</source>
        <translation>«&#xa0;%1&#xa0;» ne peut toujours pas être lu&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>TariffFormats</name>
    <message>
        <source>it ends after %1 of its 85 numbers</source>
        <translation>il s&apos;arrête après %1 de ses 85 nombres</translation>
    </message>
    <message>
        <source>number %1 of 85 is missing or not a number</source>
        <translation>le nombre %1 sur 85 manque ou n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>number %1 of 85, %2, is not %3</source>
        <translation>le nombre %1 sur 85, %2, n&apos;est pas %3</translation>
    </message>
    <message>
        <source>a minimum charge of 0 to %1 pence</source>
        <translation>une facturation minimale de 0 à %1 centimes</translation>
    </message>
    <message>
        <source>a charge of 0 to %1 pence a minute</source>
        <translation>un prix de 0 à %1 centimes la minute</translation>
    </message>
    <message>
        <source>a start time (0000 to %1, or -1 for an unused row)</source>
        <translation>une heure de début (0000 à %1, ou -1 pour une ligne inutilisée)</translation>
    </message>
    <message>
        <source>number %1 of 4 is missing or not a number</source>
        <translation>le nombre %1 sur 4 manque ou n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>number %1 of 4, %2, is not %3</source>
        <translation>le nombre %1 sur 4, %2, n&apos;est pas %3</translation>
    </message>
    <message>
        <source>an amount of 0 to %1 pounds</source>
        <translation>un montant de 0 à %1</translation>
    </message>
    <message>
        <source>a number of hours from 0 to %1</source>
        <translation>un nombre d&apos;heures de 0 à %1</translation>
    </message>
</context>
<context>
    <name>ThisCallPanel</name>
    <message>
        <source>Data cost</source>
        <translation>Coût des données</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Envoyé</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Reçu</translation>
    </message>
    <message>
        <source>Data cost:</source>
        <translation>Coût données&#xa0;:</translation>
    </message>
    <message>
        <source>Sent:</source>
        <translation>Envoyé&#xa0;:</translation>
    </message>
    <message>
        <source>Received:</source>
        <translation>Reçu&#xa0;:</translation>
    </message>
    <message>
        <source>T h i s    c a l l</source>
        <extracomment>A letter-spaced heading: a blank between letters, more between words; it fills the grey band, so a longer one may take fewer blanks between words.</extracomment>
        <translation>C o m m u n i c a t i o n</translation>
    </message>
    <message>
        <source>Start time:</source>
        <translation>Début&#x202f;:</translation>
    </message>
    <message>
        <source>Stop time:</source>
        <translation>Fin&#xa0;:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Durée&#xa0;:</translation>
    </message>
    <message>
        <source>Cost:</source>
        <translation>Coût&#xa0;:</translation>
    </message>
    <message>
        <source>Minimum call charge is %1</source>
        <translation>Facturation minimale&#xa0;: %1</translation>
    </message>
    <message>
        <source>&amp;Start timer</source>
        <translation>Dé&amp;marrer</translation>
    </message>
    <message>
        <source>S&amp;top timer</source>
        <translation>A&amp;rrêter</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Stop time</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Coût</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Horloge</translation>
    </message>
    <message>
        <source>Minimum call cost is %1</source>
        <translation>Facturation minimale&#xa0;: %1</translation>
    </message>
    <message>
        <source>This call</source>
        <extracomment>The heading above in plain words, as a screen reader reads it.</extracomment>
        <translation>Communication</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A figure of the running call as a screen reader reads it: its caption, then what it shows (&quot;Cost: £0.05&quot;).</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>ThisMonthPanel</name>
    <message>
        <source>Data cost: %1</source>
        <translation>Coût des données&#xa0;: %1</translation>
    </message>
    <message>
        <source>Data used: %1</source>
        <translation>Données&#xa0;: %1</translation>
    </message>
    <message>
        <source>Data used: %1 of %2</source>
        <translation>Données&#xa0;: %1 sur %2</translation>
    </message>
    <message>
        <source>Data allowance left</source>
        <translation>Forfait de données restant</translation>
    </message>
    <message>
        <source>T h i s    m o n t h</source>
        <extracomment>A letter-spaced heading: a blank between letters, more between words; it fills the grey band, so a longer one may take fewer blanks between words.</extracomment>
        <translation>C e    m o i s</translation>
    </message>
    <message>
        <source>Free time left: 999 hours</source>
        <translation>Temps inclus restant&#xa0;: 999 h</translation>
    </message>
    <message>
        <source>Even pace</source>
        <translation>Rythme régulier</translation>
    </message>
    <message>
        <source>Free time left</source>
        <translation>Temps inclus restant</translation>
    </message>
    <message>
        <source>Budget left</source>
        <translation>Budget restant</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A bar&apos;s share, as a screen reader reads it.</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>This month</source>
        <extracomment>The heading above in plain words, as a screen reader reads it.</extracomment>
        <translation>Ce mois</translation>
    </message>
    <message>
        <source>Month spent: %1% of %2 budget</source>
        <extracomment>The budget bar as a screen reader reads it: the share of the budget that this month&apos;s total has spent, and the budget.</extracomment>
        <translation>Dépensé ce mois-ci&#xa0;: %1&#xa0;% du budget de %2</translation>
    </message>
    <message>
        <source>No budget is set</source>
        <extracomment>The budget bar as a screen reader reads it when there is no budget.</extracomment>
        <translation>Aucun budget n’est fixé</translation>
    </message>
    <message>
        <source>Green: the free time left of the hours your ISP plan includes each month. Red: the part of them used.</source>
        <translation>Vert&#xa0;: le temps inclus restant sur les heures que votre forfait FAI comprend chaque mois. Rouge&#xa0;: la part déjà utilisée.</translation>
    </message>
    <message>
        <source>Green: what is left of this month&apos;s budget. Red: what is spent. The black mark: where the green would end had the budget been spent at an even pace through the month.</source>
        <translation>Vert&#xa0;: ce qui reste du budget de ce mois. Rouge&#xa0;: ce qui est dépensé. Le trait noir&#xa0;: là où le vert s&apos;arrêterait si le budget avait été dépensé à un rythme régulier sur le mois.</translation>
    </message>
</context>
<context>
    <name>Upgrades</name>
    <message>
        <source>Upgrade &amp; Contacts</source>
        <translation>Mise à jour &amp; contact</translation>
    </message>
    <message>
        <source>Upgrades + Contacts</source>
        <translation>Mises à jour + contact</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Tel: 01632 960 123</source>
        <translation>Tél.&#xa0;: 01632 960 123</translation>
    </message>
    <message>
        <source>Fax: 01632 960 124</source>
        <translation>Fax&#xa0;: 01632 960 124</translation>
    </message>
    <message>
        <source>Link: opens the web site</source>
        <translation>Lien&#xa0;: ouvre le site web</translation>
    </message>
    <message>
        <source>Link: writes an e-mail</source>
        <translation>Lien&#xa0;: écrit un courriel</translation>
    </message>
    <message>
        <source>Dialtaly v2.0 is now available!</source>
        <translation>Dialtaly v2.0 est disponible&#xa0;!</translation>
    </message>
    <message>
        <source>Several telephone companies and ISPs, a year of calls at a glance, a graph of each month, and a warning before you go over budget.</source>
        <translation>Plusieurs opérateurs et FAI, une année de communications d&apos;un coup d&apos;œil, un graphique par mois et une alerte avant de dépasser le budget.</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Télécopie</translation>
    </message>
    <message>
        <source>Post</source>
        <translation>Courrier</translation>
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
        <translation>Liste des sites web</translation>
    </message>
    <message>
        <source> Favourite web sites around the world</source>
        <translation> Sites web favoris du monde entier</translation>
    </message>
    <message>
        <source>Here you can set the Go menu options that connect you to the Internet. The Menu Text is what appears on the Go menu and the Web Site Address is the web site to go to.</source>
        <translation>Définissez ici les entrées du menu Aller à qui vous mènent sur Internet. Le texte du menu s&apos;affiche dans le menu Aller à, et l&apos;adresse web est le site à ouvrir.</translation>
    </message>
    <message>
        <source>Menu Text</source>
        <translation>Texte du menu</translation>
    </message>
    <message>
        <source> Web Site Address</source>
        <translation> Adresse web</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <source>The web site list &quot;%1&quot; could not be read: %2.
The boxes start empty; OK saves what you enter.</source>
        <translation>La liste des sites «&#xa0;%1&#xa0;» n&apos;a pas pu être lue&#xa0;: %2.
Les cases sont vides au départ&#xa0;; OK enregistre ce que vous saisissez.</translation>
    </message>
    <message>
        <source>The web site list &quot;%1&quot; could not be saved: %2.
Nothing was changed; your entries are still in the window.</source>
        <translation>La liste des sites «&#xa0;%1&#xa0;» n&apos;a pas pu être enregistrée&#xa0;: %2.
Rien n&apos;a été modifié&#xa0;; vos saisies sont toujours dans la fenêtre.</translation>
    </message>
    <message>
        <source>Menu text of site %1</source>
        <translation>Texte du menu du site %1</translation>
    </message>
    <message>
        <source>Web site address of site %1</source>
        <translation>Adresse du site %1</translation>
    </message>
</context>
<context>
    <name>WebShortcuts</name>
    <message>
        <source>Go menu</source>
        <translation>Menu Aller à</translation>
    </message>
    <message>
        <source>The web site list &quot;%1&quot; could not be read or written: %2.
The Go menu shows the default sites.</source>
        <translation>La liste des sites «&#xa0;%1&#xa0;» n&apos;a pu être ni lue ni écrite&#xa0;: %2.
Le menu Aller à affiche les sites par défaut.</translation>
    </message>
    <message>
        <source>The web site list &quot;%1&quot; holds only %2 of its %3 lines; the Go menu entries it lacks are left empty.
You can fill them in with Edit, Go website list.</source>
        <translation>La liste des sites «&#xa0;%1&#xa0;» ne contient que %2 de ses %3 lignes&#xa0;; les entrées manquantes du menu Aller à restent vides.
Vous pouvez les remplir avec Édition, Liste des sites web.</translation>
    </message>
</context>
<context>
    <name>YearFigures</name>
    <message>
        <source>The access log &quot;%1&quot; could not be read: %2</source>
        <translation>Le journal «&#xa0;%1&#xa0;» n&apos;a pas pu être lu&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>YearOverview</name>
    <message>
        <source>Year overview</source>
        <translation>Bilan de l&apos;année</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>Budget</translation>
    </message>
    <message>
        <source>Costs and time online of the last twelve months</source>
        <translation>Coûts et temps en ligne des douze derniers mois</translation>
    </message>
    <message>
        <source>&amp;Save as PNG...</source>
        <translation>&amp;Enregistrer en PNG...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>The last twelve months</source>
        <translation>Les douze derniers mois</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>ISP</source>
        <translation>FAI</translation>
    </message>
    <message>
        <source>Hours online</source>
        <translation>Heures en ligne</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Coût</translation>
    </message>
    <message>
        <source>

Its month shows no calls.</source>
        <translation>

Son mois n&apos;affiche aucune communication.</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>A bar for each month&apos;s cost, the telephone&apos;s and the ISP&apos;s stacked, against a budget of %1 a month, and a line of the hours online.</source>
        <translation>Une barre pour le coût de chaque mois, téléphone et FAI empilés, face à un budget de %1 par mois, et une ligne des heures en ligne.</translation>
    </message>
    <message>
        <source>A bar for each month&apos;s cost, the telephone&apos;s and the ISP&apos;s stacked, and a line of the hours online.</source>
        <translation>Une barre pour le coût de chaque mois, téléphone et FAI empilés, et une ligne des heures en ligne.</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Données</translation>
    </message>
    <message>
        <source>Data used (MB)</source>
        <translation>Données utilisées (Mo)</translation>
    </message>
    <message>
        <source>Data used</source>
        <translation>Données utilisées</translation>
    </message>
    <message>
        <source> The data&apos;s cost is stacked on them, and a second line shows the data used.</source>
        <translation> Le coût des données s&apos;y ajoute, et une seconde ligne montre les données utilisées.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Dialtaly is already running with its files in &quot;%1&quot;.</source>
        <translation>Dialtaly tourne déjà avec ses fichiers dans «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>No lock file can be made in &quot;%1&quot;, so Dialtaly cannot tell a copy started from another place.</source>
        <translation>Aucun fichier de verrou ne peut être créé dans «&#xa0;%1&#xa0;»&#xa0;; Dialtaly ne peut donc pas repérer une copie lancée depuis un autre endroit.</translation>
    </message>
    <message>
        <source>A second copy started here brings this one to the front.</source>
        <translation>Une deuxième copie lancée ici fait passer celle-ci au premier plan.</translation>
    </message>
    <message>
        <source>Dialtaly seems to be running here but does not answer (its files are in &quot;%1&quot;).</source>
        <translation>Dialtaly semble tourner ici mais ne répond pas (ses fichiers sont dans «&#xa0;%1&#xa0;»).</translation>
    </message>
</context>
</TS>
