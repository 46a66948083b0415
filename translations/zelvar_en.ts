<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="pl_PL">
<context>
    <name>zelvar::AboutSection</name>
    <message>
        <source>Wykonane przez</source>
        <translation>Made by</translation>
    </message>
    <message>
        <source>na zlecenie</source>
        <translation>commissioned by</translation>
    </message>
    <message>
        <source>Pełna treść licencji →</source>
        <translation>Full licence text →</translation>
    </message>
</context>
<context>
    <name>zelvar::AboutStep</name>
    <message>
        <source>%1 (opcjonalnie)</source>
        <translation>%1 (optional)</translation>
    </message>
    <message>
        <source>pole wymagane</source>
        <translation>required field</translation>
    </message>
    <message>
        <source>pole opcjonalne</source>
        <translation>optional field</translation>
    </message>
</context>
<context>
    <name>zelvar::AppBar</name>
    <message>
        <source>Wstecz</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>zelvar::AppTexts</name>
    <message>
        <source>Aplikacja jest przeznaczona wyłącznie do użytku podczas wydarzeń i wystaw organizowanych przez PELSK.</source>
        <translation>This application is intended solely for use at events and exhibitions organised by PELSK.</translation>
    </message>
    <message>
        <source>Vivade zoro zivivaz azadoro</source>
        <translation>Vivade zoro zivivaz azadoro</translation>
    </message>
    <message>
        <source>Ustawienia</source>
        <translation>Settings</translation>
    </message>
</context>
<context>
    <name>zelvar::CardActions</name>
    <message>
        <source>Drukuję kartę…</source>
        <translation>Printing the card…</translation>
    </message>
    <message>
        <source>Karta wydrukowana</source>
        <translation>Card printed</translation>
    </message>
    <message>
        <source>Nie udało się zapisać pliku „%1”.</source>
        <translation>Could not save the file “%1”.</translation>
    </message>
    <message>
        <source>Zapisz PDF</source>
        <translation>Save PDF</translation>
    </message>
</context>
<context>
    <name>zelvar::CardButtons</name>
    <message>
        <source>Drukuj</source>
        <translation>Print</translation>
    </message>
</context>
<context>
    <name>zelvar::CardPrinter</name>
    <message>
        <source>Drukarka „%1” nie przyjęła karty</source>
        <translation>The printer “%1” did not accept the card</translation>
    </message>
    <message>
        <source>Brak drukarki</source>
        <translation>No printer</translation>
    </message>
</context>
<context>
    <name>zelvar::ContributionsChart</name>
    <message>
        <source>Co wpływa na wynik</source>
        <translation>What shapes your result</translation>
    </message>
    <message>
        <source>Najlepszy możliwy wynik</source>
        <translation>Best possible result</translation>
    </message>
    <message>
        <source>Twój wynik</source>
        <translation>Your result</translation>
    </message>
</context>
<context>
    <name>zelvar::ControlReader</name>
    <message>
        <source>odpowiedź %1 z %2</source>
        <extracomment>Where an answer stands among a question&apos;s, said after it: &quot;answer 1 of 4&quot;.</extracomment>
        <translation>answer %1 of %2</translation>
    </message>
    <message>
        <source>%1: stuknij dwukrotnie, aby wybrać</source>
        <extracomment>A language&apos;s own button, said in that language: &quot;English: double tap to choose&quot;.</extracomment>
        <translation>%1: double tap to choose</translation>
    </message>
    <message>
        <source>wybrana</source>
        <extracomment>Said of an answer that is the one chosen.</extracomment>
        <translation>chosen</translation>
    </message>
    <message>
        <source>klawisz</source>
        <extracomment>Said after a key of the stand&apos;s on-screen keys.</extracomment>
        <translation>key</translation>
    </message>
    <message>
        <source>przycisk</source>
        <extracomment>Said after a button&apos;s name.</extracomment>
        <translation>button</translation>
    </message>
    <message>
        <source>niedostępny</source>
        <extracomment>Said of a button that does nothing yet.</extracomment>
        <translation>unavailable</translation>
    </message>
    <message>
        <source>pole</source>
        <extracomment>Said after a field&apos;s name: a field to type into.</extracomment>
        <translation>field</translation>
    </message>
    <message>
        <source>puste</source>
        <extracomment>Said of a field that holds nothing yet.</extracomment>
        <translation>empty</translation>
    </message>
    <message>
        <source>przełącznik</source>
        <extracomment>Said after the name of a button that is on or off by itself.</extracomment>
        <translation>switch</translation>
    </message>
    <message>
        <source>włączony</source>
        <translation>on</translation>
    </message>
    <message>
        <source>wyłączony</source>
        <translation>off</translation>
    </message>
    <message>
        <source>przycisk języka</source>
        <extracomment>Said after a language&apos;s name in the bar over every step: a button that switches the language.</extracomment>
        <translation>language button</translation>
    </message>
    <message>
        <source>wybrany</source>
        <extracomment>Said of the language button of the language on screen.</extracomment>
        <translation>selected</translation>
    </message>
</context>
<context>
    <name>zelvar::FormField</name>
    <message>
        <source>Imię</source>
        <extracomment>A field&apos;s label: the visitor&apos;s first name.</extracomment>
        <translation>First name</translation>
    </message>
    <message>
        <source>Wiek</source>
        <extracomment>A field&apos;s label: the visitor&apos;s age in years (its unit follows the number, see &quot;lat&quot;).</extracomment>
        <translation>Age</translation>
    </message>
    <message>
        <source>Waga</source>
        <extracomment>A field&apos;s label: body weight.</extracomment>
        <translation>Weight</translation>
    </message>
    <message>
        <source>kg</source>
        <extracomment>The unit after the weight: kilograms.</extracomment>
        <translation>kg</translation>
    </message>
    <message>
        <source>Wzrost</source>
        <extracomment>A field&apos;s label: body height.</extracomment>
        <translation>Height</translation>
    </message>
    <message>
        <source>cm</source>
        <extracomment>The unit after the height: centimetres.</extracomment>
        <translation>cm</translation>
    </message>
    <message>
        <source>Tk. tłuszczowa</source>
        <extracomment>A field&apos;s label: the body-fat reading of a scale, in per cent; short, it shares a line with its field (&quot;Tk.&quot; abbreviates &quot;tkanka&quot;, tissue).</extracomment>
        <translation>Body fat</translation>
    </message>
    <message>
        <source>% (opc.)</source>
        <extracomment>The unit after the body-fat reading: per cent, and that the field may stay empty.</extracomment>
        <translation>%</translation>
    </message>
    <message numerus="yes">
        <source>lat</source>
        <comment>after an age</comment>
        <extracomment>The unit after an age, in the form the number takes: one form per plural form of the language (Polish: 1 rok, 2–4 lata, 5 lat; 22 lata; 112 lat).</extracomment>
        <translation>
            <numerusform>year</numerusform>
            <numerusform>years</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zelvar::HomeScreen</name>
    <message>
        <source>Wyczyść / Nowy</source>
        <translation>Clear / New</translation>
    </message>
</context>
<context>
    <name>zelvar::IdleBanner</name>
    <message>
        <source>Kontynuuj</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Formularz zostanie wyczyszczony za %1 s</source>
        <translation>The form will be cleared in %1 s</translation>
    </message>
    <message>
        <source>Czy nadal tu jesteś?</source>
        <translation>Are you still there?</translation>
    </message>
    <message>
        <source>Tak</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Za %1 s zaczniemy od nowa.</source>
        <translation>Starting again in %1 s.</translation>
    </message>
    <message>
        <source>Dotknij ekranu albo naciśnij dowolny klawisz, aby kontynuować.</source>
        <translation>Touch the screen or press any key to continue.</translation>
    </message>
</context>
<context>
    <name>zelvar::Keypad</name>
    <message>
        <source>Klawiatura ekranowa</source>
        <translation>On-screen keyboard</translation>
    </message>
    <message>
        <source>Usuń ostatni znak</source>
        <translation>Delete the last character</translation>
    </message>
    <message>
        <source>Spacja</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Przecinek</source>
        <translation>Comma</translation>
    </message>
    <message>
        <source>Kropka</source>
        <translation>Decimal point</translation>
    </message>
    <message>
        <source>Dalej</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>A Ą B C Ć D E Ę F G H I J K L Ł M N Ń O Ó P Q R S Ś T U V W X Y Z Ź Ż &apos; -</source>
        <translation>A B C D E F G H I J K L M N O P Q R S T U V W X Y Z &apos; -</translation>
    </message>
</context>
<context>
    <name>zelvar::LanguageSwitch</name>
    <message>
        <source>Język</source>
        <translation>Language</translation>
    </message>
</context>
<context>
    <name>zelvar::Message</name>
    <message>
        <source>Wpisz wagę pomiędzy %1 a %2 kg.</source>
        <translation>Enter a weight between %1 and %2 kg.</translation>
    </message>
    <message>
        <source>Wpisz wzrost pomiędzy %1 a %2 cm.</source>
        <translation>Enter a height between %1 and %2 cm.</translation>
    </message>
    <message>
        <source>Wpisz poziom tkanki tłuszczowej pomiędzy %1 a %2%.</source>
        <translation>Enter a body fat reading between %1 and %2%.</translation>
    </message>
    <message>
        <source>Odczyt poziomu tk. tłuszczowej nie pasuje do wagi i wzrostu. Sprawdź pomiar lub pozostaw pole puste.</source>
        <translation>The body fat reading does not match the weight and height. Check the measurement or leave the field empty.</translation>
    </message>
    <message>
        <source>Wpisz wiek pomiędzy %1 a %2 lat.</source>
        <translation>Enter an age between %1 and %2 years.</translation>
    </message>
    <message>
        <source>serwer odmówił połączenia</source>
        <translation>the server refused the connection</translation>
    </message>
    <message>
        <source>serwer zamknął połączenie</source>
        <translation>the server closed the connection</translation>
    </message>
    <message>
        <source>serwer zamknął połączenie bez odpowiedzi</source>
        <translation>the server closed the connection without replying</translation>
    </message>
    <message>
        <source>nie znaleziono serwera</source>
        <translation>server not found</translation>
    </message>
    <message>
        <source>serwer nie odpowiada</source>
        <translation>the server is not responding</translation>
    </message>
    <message>
        <source>nie udało się nawiązać bezpiecznego połączenia</source>
        <translation>could not establish a secure connection</translation>
    </message>
    <message>
        <source>sieć jest niedostępna</source>
        <translation>the network is unavailable</translation>
    </message>
    <message>
        <source>nieobsługiwany protokół</source>
        <translation>unsupported protocol</translation>
    </message>
    <message>
        <source>błąd sieci (kod %1)</source>
        <translation>network error (code %1)</translation>
    </message>
    <message>
        <source>odpowiedź jest większa niż %1 KiB</source>
        <translation>the reply is larger than %1 KiB</translation>
    </message>
    <message>
        <source>żądanie zostało przerwane</source>
        <translation>the request was cancelled</translation>
    </message>
    <message>
        <source>nieprawidłowy adres usługi „%1”: podaj tylko schemat, host, port i ścieżkę, bez zapytania (?), fragmentu (#) i danych logowania (@)</source>
        <translation>invalid service address “%1”: give only the scheme, host, port and path, without a query (?), fragment (#) or credentials (@)</translation>
    </message>
    <message>
        <source>nieprawidłowy adres usługi „%1”</source>
        <translation>invalid service address “%1”</translation>
    </message>
    <message>
        <source>nagłówek Content-Type jest nieczytelny</source>
        <translation>the Content-Type header cannot be read</translation>
    </message>
    <message>
        <source>treść nie jest poprawnym tekstem UTF-8</source>
        <translation>the body is not valid UTF-8 text</translation>
    </message>
    <message>
        <source>treść nie jest poprawnym tekstem US-ASCII</source>
        <translation>the body is not valid US-ASCII text</translation>
    </message>
    <message>
        <source>Za szybko — limit %1 req/sek</source>
        <translation>Too fast — limit %1 req/s</translation>
    </message>
    <message>
        <source>brak pola „%1”</source>
        <translation>the field “%1” is missing</translation>
    </message>
    <message>
        <source>pole „%1” nie jest liczbą</source>
        <translation>the field “%1” is not a number</translation>
    </message>
    <message>
        <source>pole „%1” jest poza zakresem</source>
        <translation>the field “%1” is out of range</translation>
    </message>
    <message>
        <source>pole „%1” nie jest listą</source>
        <translation>the field “%1” is not a list</translation>
    </message>
    <message>
        <source>pole „%1” zawiera element, który nie jest tekstem</source>
        <translation>the field “%1” holds an item that is not text</translation>
    </message>
    <message>
        <source>JSON jest zagnieżdżony zbyt głęboko</source>
        <translation>the JSON is nested too deeply</translation>
    </message>
    <message>
        <source>treść nie jest poprawnym JSON-em</source>
        <translation>the body is not valid JSON</translation>
    </message>
    <message>
        <source>treść nie jest obiektem JSON</source>
        <translation>the body is not a JSON object</translation>
    </message>
    <message>
        <source>Błąd serwera (%1)</source>
        <translation>Server error (%1)</translation>
    </message>
    <message>
        <source>nieprawidłowa odpowiedź serwera: %1</source>
        <translation>invalid server reply: %1</translation>
    </message>
    <message>
        <source>Błąd połączenia: %1</source>
        <translation>Connection error: %1</translation>
    </message>
    <message>
        <source>pole „%1” występuje więcej niż raz</source>
        <translation>the field “%1” appears more than once</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>A time limit in seconds, the unit&apos;s symbol after the number.</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <extracomment>A time limit in milliseconds, the unit&apos;s symbol after the number.</extracomment>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>serwer nie odpowiedział w ciągu %1</source>
        <translation>the server did not answer within %1</translation>
    </message>
</context>
<context>
    <name>zelvar::PhoneCode</name>
    <message>
        <source>Zeskanuj kod aparatem telefonu. Wynik trafia tylko do Twojego telefonu: nie jest nigdzie wysyłany ani zapisywany.</source>
        <translation>Scan the code with your phone’s camera. The result goes to your phone only: it is not sent or stored anywhere.</translation>
    </message>
    <message>
        <source>Kod QR z wynikiem</source>
        <translation>QR code with the result</translation>
    </message>
    <message>
        <source>Wynik nie mieści się w kodzie.</source>
        <translation>The result does not fit in the code.</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Zabierz wynik na telefon</source>
        <translation>Take your result home</translation>
    </message>
</context>
<context>
    <name>zelvar::Question</name>
    <message>
        <source>Prawie każdego dnia</source>
        <extracomment>Breakfast and exercise, the legend of answer codes: code 1 is &quot;almost every day&quot;.
----------
Exercise options: almost every day, fewer than three times a week, rarely.</extracomment>
        <translation>Almost every day</translation>
    </message>
    <message>
        <source>Czasami</source>
        <translation>Sometimes</translation>
    </message>
    <message>
        <source>Rzadko lub nigdy</source>
        <extracomment>Snack options, the healthy one first: rarely or never, once in a while, almost every day.</extracomment>
        <translation>Rarely or never</translation>
    </message>
    <message>
        <source>Sen</source>
        <extracomment>A question&apos;s short label, also the practice&apos;s name on a phone: sleep.</extracomment>
        <translation>Sleep</translation>
    </message>
    <message>
        <source>Ile godzin śpisz zwykle w nocy?</source>
        <translation>How many hours do you usually sleep at night?</translation>
    </message>
    <message>
        <source>godz.</source>
        <extracomment>The unit hint in the sleep question&apos;s field: hours a night, abbreviated.</extracomment>
        <translation>hrs</translation>
    </message>
    <message>
        <source>≤5</source>
        <extracomment>Sleep options, hours a night: 5 or fewer, 6, 7 to 8 (a range: an en dash where the language uses one), 9 or more.</extracomment>
        <translation>≤5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>7-8</source>
        <translation>7–8</translation>
    </message>
    <message>
        <source>≥9</source>
        <translation>≥9</translation>
    </message>
    <message>
        <source>5 godzin lub mniej</source>
        <translation>5 hours or less</translation>
    </message>
    <message>
        <source>6 godzin</source>
        <translation>6 hours</translation>
    </message>
    <message>
        <source>7-8 godzin</source>
        <translation>7–8 hours</translation>
    </message>
    <message>
        <source>9 godzin lub więcej</source>
        <translation>9 hours or more</translation>
    </message>
    <message>
        <source>Ruch</source>
        <extracomment>A question&apos;s short label: exercise.</extracomment>
        <translation>Exercise</translation>
    </message>
    <message>
        <source>Ile razy w tygodniu wykonujesz intensywne ćwiczenia fizyczne, które trwają przynajmniej 20-30 minut?</source>
        <translation>How many times a week do you do vigorous exercise lasting at least 20–30 minutes?</translation>
    </message>
    <message>
        <source>razy/tydz.</source>
        <extracomment>The unit hint in the exercise question&apos;s field: times a week, abbreviated; short, it follows a field.</extracomment>
        <translation>times/wk</translation>
    </message>
    <message>
        <source>Mniej niż 3 razy</source>
        <translation>Fewer than 3 times</translation>
    </message>
    <message>
        <source>Rzadko</source>
        <translation>Rarely</translation>
    </message>
    <message>
        <source>Palenie</source>
        <extracomment>A question&apos;s short label: smoking.</extracomment>
        <translation>Smoking</translation>
    </message>
    <message>
        <source>Czy palisz tytoń? / jeśli tak, to ile paczek dziennie /</source>
        <translation>Do you smoke? If so, how many packs a day?</translation>
    </message>
    <message>
        <source>0/x/1/2…</source>
        <extracomment>The smoking field&apos;s hint: packs a day, or x for &quot;I have given up&quot;.</extracomment>
        <translation>0/x/1/2…</translation>
    </message>
    <message>
        <source>Nigdy nie paliłem</source>
        <extracomment>Smoking options, the visitor&apos;s own answer: never smoked, has given up, one pack a day or less, more.</extracomment>
        <translation>Never smoked</translation>
    </message>
    <message>
        <source>Rzuciłem palenie</source>
        <translation>I&apos;ve quit</translation>
    </message>
    <message>
        <source>1 paczka lub mniej</source>
        <translation>1 pack a day or less</translation>
    </message>
    <message>
        <source>Więcej niż 1 paczkę dziennie</source>
        <translation>More than 1 pack a day</translation>
    </message>
    <message>
        <source>Nigdy nie paliłe(a)m</source>
        <extracomment>Smoking, the legend of answer codes, in the first person (Polish gives both genders).</extracomment>
        <translation>I have never smoked</translation>
    </message>
    <message>
        <source>Rzuciłe(a)m palenie</source>
        <translation>I&apos;ve quit smoking</translation>
    </message>
    <message>
        <source>Palę mniej niż 1 paczkę dziennie</source>
        <translation>I smoke 1 pack a day or less</translation>
    </message>
    <message>
        <source>Palę więcej niż 1 paczkę</source>
        <translation>I smoke more than 1 pack</translation>
    </message>
    <message>
        <source>Alkohol</source>
        <extracomment>A question&apos;s short label: alcohol.</extracomment>
        <translation>Alcohol</translation>
    </message>
    <message>
        <source>Jakie ilości alkoholu spożywasz w tygodniu? (Butelka piwa, lampka wina czy kieliszek wódki)</source>
        <translation>How much alcohol do you drink in a week? (A bottle of beer, a glass of wine or a shot of vodka is one drink.)</translation>
    </message>
    <message>
        <source>porcji/tydz.</source>
        <extracomment>The unit hint in the alcohol question&apos;s field: drinks a week, abbreviated; short, it follows a field.</extracomment>
        <translation>drinks/wk</translation>
    </message>
    <message>
        <source>W ogóle</source>
        <extracomment>Alcohol options, drinks a week: none at all (&quot;W ogóle&quot; answers &quot;how much&quot;: not at all), 1 to 2, 3 to 10, more than 10.</extracomment>
        <translation>None at all</translation>
    </message>
    <message>
        <source>1-2 porcje</source>
        <translation>1–2 drinks</translation>
    </message>
    <message>
        <source>3-10 porcji</source>
        <translation>3–10 drinks</translation>
    </message>
    <message>
        <source>Ponad 10</source>
        <translation>More than 10</translation>
    </message>
    <message>
        <source>Śniadanie</source>
        <extracomment>A question&apos;s short label: breakfast.</extracomment>
        <translation>Breakfast</translation>
    </message>
    <message>
        <source>Jak często jesz pożywne śniadanie? (owoce, płatki, chleb itp.)</source>
        <translation>How often do you eat a nutritious breakfast? (Fruit, cereal, bread and the like.)</translation>
    </message>
    <message>
        <source>0-2</source>
        <extracomment>The hint of the breakfast and snacks fields: 0 (rarely) to 2 (almost every day).</extracomment>
        <translation>0–2</translation>
    </message>
    <message>
        <source>Prawie codziennie</source>
        <extracomment>Breakfast options: almost every day, sometimes, rarely or never.</extracomment>
        <translation>Almost every day</translation>
    </message>
    <message>
        <source>Przekąski</source>
        <extracomment>A question&apos;s short label: snacks between meals.</extracomment>
        <translation>Snacks</translation>
    </message>
    <message>
        <source>Jak często jesz przekąski między posiłkami?</source>
        <translation>How often do you snack between meals?</translation>
    </message>
    <message>
        <source>Raz na jakiś czas</source>
        <translation>Once in a while</translation>
    </message>
    <message>
        <source>x</source>
        <comment>given up</comment>
        <extracomment>The one letter typed into the smoking field for &quot;I have given up&quot; (the hint shows it): x, or the letter of the language&apos;s own alphabet that looks like it.</extracomment>
        <translation>x</translation>
    </message>
    <message>
        <source>1-4</source>
        <extracomment>The codes a classic answer field takes, its hint: a range (an en dash where the language uses one).</extracomment>
        <translation>1–4</translation>
    </message>
    <message>
        <source>1-3</source>
        <extracomment>The codes a classic answer field takes, its hint: a range (an en dash where the language uses one).</extracomment>
        <translation>1–3</translation>
    </message>
</context>
<context>
    <name>zelvar::RadioRow</name>
    <message>
        <source>pole wymagane</source>
        <translation>required field</translation>
    </message>
    <message>
        <source>%1: kody odpowiedzi</source>
        <translation>%1: answer codes</translation>
    </message>
    <message>
        <source>%1 Wpisz kod odpowiedzi %2, pole wymagane</source>
        <translation>%1 Type the answer code %2, required field</translation>
    </message>
    <message>
        <source>%1 Wpisz: %2, pole wymagane</source>
        <translation>%1 Type: %2, required field</translation>
    </message>
</context>
<context>
    <name>zelvar::RestartQuestion</name>
    <message>
        <source>Zacząć od nowa? Twoje odpowiedzi znikną.</source>
        <translation>Start again? Your answers will be cleared.</translation>
    </message>
    <message>
        <source>Tak, od nowa</source>
        <translation>Yes, start again</translation>
    </message>
    <message>
        <source>Nie</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>zelvar::ResultCard</name>
    <message>
        <source>Wiek Twojego zdrowia</source>
        <translation>Your health age</translation>
    </message>
    <message>
        <source>Zelvar — wiek Twojego zdrowia</source>
        <translation>Zelvar — your health age</translation>
    </message>
    <message>
        <source>zelvar-wynik.pdf</source>
        <extracomment>The file name offered when the card is saved as a PDF: no spaces, no letters beyond ASCII.</extracomment>
        <translation>zelvar-result.pdf</translation>
    </message>
    <message>
        <source>Zelvar — wynik</source>
        <extracomment>The print job&apos;s name, as the printer&apos;s queue shows it.</extracomment>
        <translation>Zelvar — result</translation>
    </message>
    <message>
        <source>Wiek zdrowia: %1</source>
        <extracomment>On the phone, kept short for the code: the age of the visitor&apos;s health.</extracomment>
        <translation>Health age: %1</translation>
    </message>
    <message>
        <source>Możliwy wiek zdrowia: %1</source>
        <extracomment>On the phone, kept short: the age of health the visitor could have.</extracomment>
        <translation>Possible health age: %1</translation>
    </message>
    <message>
        <source>Twój wiek: %1</source>
        <extracomment>On the phone, kept short: the visitor&apos;s age as typed.</extracomment>
        <translation>Your age: %1</translation>
    </message>
    <message>
        <source>Dobre nawyki: %1 z %2</source>
        <extracomment>On the phone, kept short: good health practices, %1 of %2.</extracomment>
        <translation>Good practices: %1 of %2</translation>
    </message>
    <message>
        <source>Do poprawy: %1</source>
        <extracomment>On the phone, kept short: the practices to improve, by name (Weight, Sleep, …).</extracomment>
        <translation>To improve: %1</translation>
    </message>
    <message>
        <source>Lata życia: %1 (możliwe %2)</source>
        <extracomment>On the phone, kept short: years of life added or taken away now (%1), and what could be (%2); the figures carry a decimal comma in some languages, so no comma between them.</extracomment>
        <translation>Years of life: %1 (possible: %2)</translation>
    </message>
</context>
<context>
    <name>zelvar::ResultPanel</name>
    <message>
        <source>Wynik</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Uzupełnij pola oznaczone gwiazdką, żeby zobaczyć wynik</source>
        <translation>Fill in the fields marked with an asterisk to see your result</translation>
    </message>
    <message>
        <source>Sprawdź wpisane dane</source>
        <translation>Check what you entered</translation>
    </message>
    <message>
        <source>Błąd serwera</source>
        <translation>Server error</translation>
    </message>
    <message>
        <source>Obliczam wynik…</source>
        <translation>Calculating your result…</translation>
    </message>
    <message>
        <source>Nie udało się pobrać wyniku</source>
        <translation>Could not get the result</translation>
    </message>
</context>
<context>
    <name>zelvar::ResultStep</name>
    <message>
        <source>Zakończ</source>
        <translation>Finish</translation>
    </message>
</context>
<context>
    <name>zelvar::ResultTexts</name>
    <message>
        <source>Zadbaj o prawidłową wagę ciała</source>
        <translation>Aim for a healthy body weight</translation>
    </message>
    <message>
        <source>Prawidłowa waga</source>
        <translation>Healthy weight</translation>
    </message>
    <message>
        <source>Wysypiaj się (7–8 godzin)</source>
        <translation>Get enough sleep (7–8 hours)</translation>
    </message>
    <message>
        <source>Wystarczająca ilość snu</source>
        <translation>Enough sleep</translation>
    </message>
    <message>
        <source>Wprowadź regularny ruch</source>
        <translation>Exercise regularly</translation>
    </message>
    <message>
        <source>Regularny ruch</source>
        <translation>Regular exercise</translation>
    </message>
    <message>
        <source>Rzuć palenie</source>
        <extracomment>Advice to a smoker; then a good habit: the visitor does not smoke (never did, or has given up).</extracomment>
        <translation>Quit smoking</translation>
    </message>
    <message>
        <source>Niepalenie tytoniu</source>
        <translation>Not smoking</translation>
    </message>
    <message>
        <source>Ogranicz alkohol</source>
        <translation>Cut down on alcohol</translation>
    </message>
    <message>
        <source>Brak/minimalny alkohol</source>
        <translation>No or minimal alcohol</translation>
    </message>
    <message>
        <source>Jedz codziennie pożywne śniadanie</source>
        <translation>Eat a nutritious breakfast every day</translation>
    </message>
    <message>
        <source>Pożywne śniadanie codziennie</source>
        <translation>A nutritious breakfast every day</translation>
    </message>
    <message>
        <source>Ogranicz przekąski między posiłkami</source>
        <translation>Cut down on snacks between meals</translation>
    </message>
    <message>
        <source>Brak przekąsek między posiłkami</source>
        <translation>No snacking between meals</translation>
    </message>
    <message>
        <source>Ilość Twoich dobrych nawyków</source>
        <extracomment>A result tile&apos;s caption: how many of the seven health practices the visitor follows.</extracomment>
        <translation>Your good health practices</translation>
    </message>
    <message>
        <source>dotyczących zdrowia</source>
        <extracomment>The tile&apos;s explanation, read alone (a tooltip, a tap, a screen reader): a whole sentence in the translation, though the Polish goes on from the caption.</extracomment>
        <translation>How many of the seven health practices you already follow.</translation>
    </message>
    <message>
        <source>Twój wiek</source>
        <extracomment>A result tile&apos;s caption: the visitor&apos;s age in years.</extracomment>
        <translation>Your age</translation>
    </message>
    <message>
        <source>wynikający z aktu urodzenia</source>
        <extracomment>The tile&apos;s explanation, read alone: a whole sentence in the translation.</extracomment>
        <translation>Your age from your date of birth.</translation>
    </message>
    <message>
        <source>Wiek Twojego zdrowia</source>
        <extracomment>The main result&apos;s caption: the age of the visitor&apos;s health.</extracomment>
        <translation>Your health age</translation>
    </message>
    <message>
        <source>wynikający z nawyków składających się na styl życia</source>
        <extracomment>The tile&apos;s explanation, read alone: a whole sentence in the translation.</extracomment>
        <translation>How old your health is, given the habits that make up your lifestyle.</translation>
    </message>
    <message>
        <source>Potencjalny wiek Twojego zdrowia</source>
        <extracomment>A result tile&apos;s caption: the age the visitor&apos;s health could have.</extracomment>
        <translation>Your potential health age</translation>
    </message>
    <message>
        <source>jeżeli wprowadziłbyś w życie wszystkie siedem zasad</source>
        <extracomment>The tile&apos;s explanation, read alone: a whole sentence in the translation.</extracomment>
        <translation>How old your health could be if you followed all seven practices.</translation>
    </message>
    <message>
        <source>Dodatkowe lata życia</source>
        <translation>Years of life gained or lost</translation>
    </message>
    <message>
        <source>Ilość lat o jakie Twoje życie będzie przedłużone lub skrócone w porównaniu ze średnią</source>
        <translation>The number of years by which your life will be longer or shorter than average.</translation>
    </message>
    <message>
        <source>Potencjalnie dodatkowe lata życia</source>
        <translation>Possible years of life gained</translation>
    </message>
    <message>
        <source>Liczba lat o które Twoje życie mogłoby być przedłużone jeżeli praktykowałbyś wszystkie siedem zasad.</source>
        <translation>The number of years by which your life could be longer if you followed all seven practices.</translation>
    </message>
    <message>
        <source>Już robisz dobrze:</source>
        <translation>Already doing well:</translation>
    </message>
    <message>
        <source>Do poprawy:</source>
        <translation>To improve:</translation>
    </message>
</context>
<context>
    <name>zelvar::ServiceLink</name>
    <message>
        <source>Usługa obliczeniowa</source>
        <translation>Scoring service</translation>
    </message>
    <message>
        <source>Usługa statystyk</source>
        <translation>Counts service</translation>
    </message>
    <message>
        <source>sprawdzam połączenie…</source>
        <translation>checking the connection…</translation>
    </message>
    <message>
        <source>odpowiada</source>
        <translation>answers</translation>
    </message>
    <message>
        <source>nie odpowiada (brak połączenia)</source>
        <translation>does not answer (no connection)</translation>
    </message>
    <message>
        <source>nie odpowiada: certyfikat usługi odrzucony (zob. --server-ca)</source>
        <translation>does not answer: the service&apos;s certificate was refused (see --server-ca)</translation>
    </message>
    <message>
        <source>nie odpowiada: usługa nie zna tokenu stoiska</source>
        <translation>does not answer: the service does not know this stand&apos;s token</translation>
    </message>
    <message>
        <source>odpowiada błędem %1</source>
        <translation>answers with error %1</translation>
    </message>
</context>
<context>
    <name>zelvar::SettingsScreen</name>
    <message>
        <source>Standardowy</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Tylko opcje do kliknięcia (radio). Najprostszy widok.</source>
        <translation>Options to click only (radio buttons). The simplest view.</translation>
    </message>
    <message>
        <source>Z kalkulatorami</source>
        <translation>With calculators</translation>
    </message>
    <message>
        <source>Opcje do kliknięcia + pole liczbowe — wpisujesz wartość i opcja zaznaczy się sama.</source>
        <translation>Options to click + a number field — type a value and the option selects itself.</translation>
    </message>
    <message>
        <source>Klasyczny</source>
        <translation>Classic</translation>
    </message>
    <message>
        <source>Jak w oryginalnej apce: tylko pole tekstowe na każdą odpowiedź.</source>
        <translation>As in the original app: just a text field for each answer.</translation>
    </message>
    <message>
        <source>Tryb wyświetlania</source>
        <translation>Display mode</translation>
    </message>
</context>
<context>
    <name>zelvar::SexLetters</name>
    <message>
        <source>M</source>
        <comment>a man</comment>
        <extracomment>The one letter typed for a man in the sex field: the first of the language&apos;s word for man.</extracomment>
        <translation>M</translation>
    </message>
    <message>
        <source>K</source>
        <comment>a woman</comment>
        <extracomment>The one letter typed for a woman in the sex field: the first of the language&apos;s word for woman.</extracomment>
        <translation>F</translation>
    </message>
</context>
<context>
    <name>zelvar::SexRow</name>
    <message>
        <source>Płeć</source>
        <translation>Sex</translation>
    </message>
    <message>
        <source>pole wymagane</source>
        <translation>required field</translation>
    </message>
    <message>
        <source>Kobieta</source>
        <translation>Female</translation>
    </message>
    <message>
        <source>Mężczyzna</source>
        <translation>Male</translation>
    </message>
    <message>
        <source>litera %1 (mężczyzna) albo %2 (kobieta), pole wymagane</source>
        <extracomment>What a screen reader says of the sex field in the classic mode: %1 is the letter for a man, %2 for a woman.</extracomment>
        <translation>the letter %1 (male) or %2 (female), required field</translation>
    </message>
</context>
<context>
    <name>zelvar::SpeechGuide</name>
    <message>
        <source>Tu jest wynik. Stuknij dwukrotnie albo naciśnij Enter, aby go wysłuchać.</source>
        <extracomment>Said of the result, touched before the visitor asked to hear it.</extracomment>
        <translation>Your result is here. Double tap or press Enter to hear it.</translation>
    </message>
    <message numerus="yes">
        <source>%n kilogramów</source>
        <comment>a whole weight said aloud</comment>
        <extracomment>A weight said aloud: %n kilograms, in the form the number takes.</extracomment>
        <translation>
            <numerusform>%n kilogram</numerusform>
            <numerusform>%n kilograms</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 kilograma</source>
        <translation>%1 kilograms</translation>
    </message>
    <message numerus="yes">
        <source>%n centymetrów</source>
        <comment>a whole height said aloud</comment>
        <translation>
            <numerusform>%n centimetre</numerusform>
            <numerusform>%n centimetres</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 centymetra</source>
        <translation>%1 centimetres</translation>
    </message>
    <message numerus="yes">
        <source>%n procent</source>
        <comment>a body-fat reading said aloud</comment>
        <translation>
            <numerusform>%n percent</numerusform>
            <numerusform>%n percent</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 procent</source>
        <translation>%1 percent</translation>
    </message>
    <message>
        <source>Na karcie:</source>
        <translation>On the card:</translation>
    </message>
    <message>
        <source>Dotykaj ekranu jednym palcem, a usłyszysz, co jest pod nim; stuknij dwukrotnie w dowolnym miejscu, aby to wybrać. F1 to pomoc.</source>
        <translation>Touch the screen with one finger to hear what is under it; double tap anywhere to choose it. Press F1 for help.</translation>
    </message>
    <message>
        <source>Wynik jest gotowy. Przeczytam go na głos: jeśli ktoś obok mógłby go usłyszeć, załóż słuchawki. Stuknij dwukrotnie albo naciśnij Enter, aby go wysłuchać.</source>
        <translation>Your result is ready. I will read it aloud: if someone nearby could hear it, put on the headphones. Double tap or press Enter to hear it.</translation>
    </message>
    <message>
        <source>Mowa wyłączona.</source>
        <translation>Speech is off.</translation>
    </message>
    <message>
        <source>Wybrano: %1.</source>
        <extracomment>Said when an answer is chosen, before the next step: &quot;Chosen: 7–8 hours.&quot;</extracomment>
        <translation>Selected: %1.</translation>
    </message>
    <message>
        <source>Kod zawiera:</source>
        <translation>The code contains:</translation>
    </message>
    <message>
        <source>Aby go zamknąć, stuknij dwukrotnie przycisk Zamknij.</source>
        <translation>To close it, double tap the Close button.</translation>
    </message>
    <message>
        <source>Usunięto. Pole jest puste.</source>
        <extracomment>Said after a character was deleted: what the field holds now.</extracomment>
        <translation>Deleted. The field is empty.</translation>
    </message>
    <message>
        <source>Usunięto. Zostało: %1</source>
        <translation>Deleted. %1 remains.</translation>
    </message>
    <message>
        <source>Jesteś tu: %1.</source>
        <translation>You are here: %1.</translation>
    </message>
    <message>
        <source>Wynik.</source>
        <translation>Your result.</translation>
    </message>
    <message>
        <source>Głośniej.</source>
        <translation>Louder.</translation>
    </message>
    <message>
        <source>Ciszej.</source>
        <translation>Quieter.</translation>
    </message>
    <message>
        <source>Najgłośniej.</source>
        <translation>Loudest.</translation>
    </message>
    <message>
        <source>Najciszej.</source>
        <translation>Quietest.</translation>
    </message>
    <message numerus="yes">
        <source>%n lat</source>
        <comment>an age said aloud</comment>
        <extracomment>Years said aloud with a decimal fraction: &quot;2,1 roku&quot;, &quot;2.1 years&quot;.</extracomment>
        <translation>
            <numerusform>%n year</numerusform>
            <numerusform>%n years</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n odpowiedzi. Pierwsza: %1</source>
        <extracomment>How many answers a question has, and the first of them: &quot;4 answers. The first: …&quot;.</extracomment>
        <translation>
            <numerusform>%n answer. The first: %1</numerusform>
            <numerusform>%n answers. The first: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Wpisuj na klawiaturze u dołu ekranu.</source>
        <translation>Type on the keys at the bottom of the screen.</translation>
    </message>
    <message>
        <source>Teraz możesz zabrać wynik na telefon, wydrukować go albo zakończyć.</source>
        <translation>Now you can take your result home, print it or finish.</translation>
    </message>
    <message numerus="yes">
        <source>%n sekund</source>
        <comment>seconds said aloud, after &apos;in&apos;</comment>
        <extracomment>Seconds said aloud, after &quot;in&quot; (&quot;za 10 sekund&quot;, &quot;in 10 seconds&quot;): the form &quot;za&quot; takes.</extracomment>
        <translation>
            <numerusform>%n second</numerusform>
            <numerusform>%n seconds</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 sekundy</source>
        <translation>%1 seconds</translation>
    </message>
    <message>
        <source>%1 roku</source>
        <translation>%1 years</translation>
    </message>
    <message>
        <source>Mowa włączona.</source>
        <translation>Speech is on.</translation>
    </message>
    <message>
        <source>Wyłączyć czytanie? Naciśnij Enter jeszcze raz</source>
        <extracomment>Said when &quot;Wyłącz czytanie&quot; is pressed on a step by keys: pressed again, speech ends.</extracomment>
        <translation>Stop reading aloud? Press Enter again</translation>
    </message>
    <message>
        <source>Wyłączyć czytanie? Stuknij dwukrotnie jeszcze raz</source>
        <translation>Stop reading aloud? Double tap again</translation>
    </message>
    <message>
        <source>Aby znów ją włączyć, przytrzymaj palec na ekranie przez 3 sekundy albo naciśnij F1.</source>
        <translation>To turn it back on, hold a finger on the screen for 3 seconds or press F1.</translation>
    </message>
    <message>
        <source>Mówię po polsku. Naciskaj Tab, aż usłyszysz „Polski”, a potem Enter.</source>
        <extracomment>Said on the start screen in each language, in its own voice, to a visitor who pressed a key: how to choose this language (its button is named in the language itself: &quot;English&quot;).</extracomment>
        <translation>I speak English. Press Tab until you hear “English”, then Enter.</translation>
    </message>
    <message>
        <source>Mówię po polsku. Dotknij przycisku Polski i stuknij dwukrotnie.</source>
        <extracomment>Said on the start screen in each language, in its own voice, to a visitor who held a finger on the screen: how to choose this language (its button is named in the language itself).</extracomment>
        <translation>I speak English. Touch the English button and double tap.</translation>
    </message>
    <message>
        <source>Tab i strzałki przenoszą między elementami, Enter wybiera. F1 to pomoc.</source>
        <translation>Tab and the arrows move between items, Enter chooses. F1 is help.</translation>
    </message>
    <message>
        <source>Jesteś przy pytaniu: %1</source>
        <extracomment>F1 over a question on the screen (&quot;Zacząć od nowa?&quot;): what it asks.</extracomment>
        <translation>You are at a question: %1</translation>
    </message>
    <message>
        <source>Do wyboru: %1.</source>
        <extracomment>F1 over a question on the screen: its answers, by name.</extracomment>
        <translation>To choose from: %1.</translation>
    </message>
    <message>
        <source>Jesteś na ekranie startowym. Wybierz język, aby zacząć.</source>
        <translation>You are on the start screen. Choose a language to begin.</translation>
    </message>
    <message>
        <source>Teraz: %1.</source>
        <extracomment>F1: the control the visitor is on, which Enter or a double tap presses.</extracomment>
        <translation>Now on: %1.</translation>
    </message>
    <message>
        <source>Wpisz wiek, wybierz płeć, wpisz wagę i wzrost; tkanka tłuszczowa i imię nie są wymagane. Potem wybierz Dalej.</source>
        <translation>Type your age, choose your sex, type your weight and height; body fat and first name are optional. Then choose Next.</translation>
    </message>
    <message>
        <source>Wybierz jedną odpowiedź: po wyborze przejdziesz do następnego kroku. Wstecz wraca do poprzedniego.</source>
        <translation>Choose one answer: once chosen, you go on to the next step. Back returns to the previous one.</translation>
    </message>
    <message>
        <source>Tu jest wynik. Aby go wysłuchać, naciśnij Enter albo stuknij dwukrotnie, zanim wybierzesz coś innego. Potem możesz zabrać wynik na telefon, wydrukować go, jeśli stoisko ma drukarkę, albo wybrać Zakończ. Wstecz wraca do pytań, Zacznij od nowa usuwa odpowiedzi.</source>
        <translation>Your result is here. To hear it, press Enter or double tap before choosing anything else. Then you can take the result home on your phone, print it if the stand has a printer, or choose Finish. Back returns to the questions, Start again deletes your answers.</translation>
    </message>
    <message>
        <source>Na klawiaturze: Tab i strzałki przenoszą między elementami, Enter wybiera, F1 powtarza tę pomoc, F2 powtarza ostatnie słowa, plus i minus zmieniają głośność, a Escape przerywa czytanie. Na klawiaturze numerycznej gwiazdka to pomoc, a ukośnik powtarza.</source>
        <extracomment>F1: how to move by keys, every key named.</extracomment>
        <translation>On the keyboard: Tab and the arrows move between items, Enter chooses, F1 repeats this help, F2 repeats the last words, plus and minus change the volume, and Escape stops the reading. On a number pad, star is help and slash repeats.</translation>
    </message>
    <message>
        <source>Dotykaj ekranu jednym palcem, a usłyszysz, co jest pod nim. Stuknij dwukrotnie w dowolnym miejscu, aby wybrać to, co słychać. Przesuń palcem w prawo albo w lewo, aby przejść dalej albo wrócić.</source>
        <translation>Touch the screen with one finger to hear what is under it. Double tap anywhere to choose what you hear. Swipe right or left to go to the next or the previous item.</translation>
    </message>
</context>
<context>
    <name>zelvar::SpokenText</name>
    <message>
        <source>Tkanka tłuszczowa</source>
        <extracomment>Said for the body-fat field&apos;s short label &quot;Tk. tłuszczowa&quot;: the abbreviation in full.</extracomment>
        <translation>Body fat</translation>
    </message>
    <message>
        <source>od 1 do 2 porcji</source>
        <extracomment>Said for the alcohol answer &quot;1-2 porcje&quot;: a range in words.</extracomment>
        <translation>1 to 2 drinks</translation>
    </message>
    <message>
        <source>od 3 do 10 porcji</source>
        <extracomment>Said for the alcohol answer &quot;3-10 porcji&quot;: a range in words.</extracomment>
        <translation>3 to 10 drinks</translation>
    </message>
    <message>
        <source>razy w tygodniu</source>
        <extracomment>Said for the unit hint &quot;razy/tydz.&quot;: times a week, in full.</extracomment>
        <translation>times a week</translation>
    </message>
    <message>
        <source>porcji w tygodniu</source>
        <extracomment>Said for the unit hint &quot;porcji/tydz.&quot;: drinks a week, in full.</extracomment>
        <translation>drinks a week</translation>
    </message>
    <message>
        <source>godzin</source>
        <extracomment>Said for the unit hint &quot;godz.&quot;: hours, in full.</extracomment>
        <translation>hours</translation>
    </message>
    <message>
        <source>Jak często jesz pożywne śniadanie? Na przykład owoce, płatki albo chleb.</source>
        <extracomment>Said for the breakfast question&apos;s &quot;(owoce, płatki, chleb itp.)&quot;: the examples without the abbreviation.</extracomment>
        <translation>How often do you eat a nutritious breakfast? For example fruit, cereal or bread.</translation>
    </message>
    <message>
        <source>w kilogramach</source>
        <extracomment>Said of the weight field&apos;s unit: the weight is in kilograms.</extracomment>
        <translation>in kilograms</translation>
    </message>
    <message>
        <source>w centymetrach</source>
        <extracomment>Said of the height field&apos;s unit.</extracomment>
        <translation>in centimetres</translation>
    </message>
    <message>
        <source>w procentach</source>
        <extracomment>Said of the body-fat field&apos;s unit.</extracomment>
        <translation>in per cent</translation>
    </message>
    <message>
        <source>w latach</source>
        <extracomment>Said of the age field&apos;s unit: the age is in years.</extracomment>
        <translation>in years</translation>
    </message>
    <message>
        <source>lub</source>
        <extracomment>Said between two words the screen parts with a slash (&quot;Brak/minimalny&quot;): or.</extracomment>
        <translation>or</translation>
    </message>
    <message>
        <source>minus</source>
        <extracomment>A figure&apos;s sign said as a word: &quot;minus 2,1 roku&quot;.</extracomment>
        <translation>minus</translation>
    </message>
    <message>
        <source>plus</source>
        <extracomment>A figure&apos;s sign said as a word: &quot;plus 6,2 roku&quot;.</extracomment>
        <translation>plus</translation>
    </message>
    <message>
        <source>%1 z %2</source>
        <extracomment>A part of a whole said aloud, where the screen shows &quot;5 / 7&quot;: &quot;5 of 7&quot;.</extracomment>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>%1 lub mniej</source>
        <extracomment>&quot;≤5&quot; said aloud: five or fewer.</extracomment>
        <translation>%1 or fewer</translation>
    </message>
    <message>
        <source>%1 lub więcej</source>
        <extracomment>&quot;≥9&quot; said aloud: nine or more.</extracomment>
        <translation>%1 or more</translation>
    </message>
    <message>
        <source>od %1 do %2</source>
        <extracomment>A range said aloud, where the screen shows &quot;7–8&quot;: &quot;from 7 to 8&quot; (&quot;7 to 8 hours&quot;).</extracomment>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>zapytań na sekundę</source>
        <extracomment>A service&apos;s rate limit said aloud, where the screen shows &quot;req/s&quot;: requests a second.</extracomment>
        <translation>requests a second</translation>
    </message>
</context>
<context>
    <name>zelvar::StaffDialog</name>
    <message>
        <source>Zakończ</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Kod obsługi</source>
        <translation>Staff code</translation>
    </message>
    <message>
        <source>Zakończyć tryb stoiska?</source>
        <translation>Exit stand mode?</translation>
    </message>
    <message>
        <source>Usuń ostatnią cyfrę</source>
        <translation>Delete the last digit</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Nieprawidłowy kod.</source>
        <translation>Wrong code.</translation>
    </message>
    <message>
        <source>Zbyt wiele prób. Spróbuj ponownie później.</source>
        <translation>Too many tries. Try again later.</translation>
    </message>
    <message>
        <source>Statystyki</source>
        <translation>Statistics</translation>
    </message>
</context>
<context>
    <name>zelvar::StandFlow</name>
    <message>
        <source>Wstecz</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Zacznij od nowa</source>
        <translation>Start again</translation>
    </message>
    <message>
        <source>Dalej</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Dziękujemy! Do zobaczenia.</source>
        <translation>Thank you – goodbye!</translation>
    </message>
    <message>
        <source>Popraw zaznaczone pole.</source>
        <translation>Correct the marked field.</translation>
    </message>
    <message>
        <source>Wybierz odpowiedź.</source>
        <translation>Choose an answer.</translation>
    </message>
    <message>
        <source>Krok %1 z %2</source>
        <translation>Step %1 of %2</translation>
    </message>
    <message>
        <source>Uzupełnij pola: %1</source>
        <translation>Still to fill in: %1</translation>
    </message>
    <message>
        <source>Czytanie na głos jest włączone</source>
        <extracomment>Shown while the stand reads itself aloud.</extracomment>
        <translation>Reading aloud is on</translation>
    </message>
    <message>
        <source>Wyłącz czytanie</source>
        <translation>Stop reading aloud</translation>
    </message>
    <message>
        <source>Duży tekst i mocny kontrast włączone.</source>
        <translation>Large text and high contrast on.</translation>
    </message>
    <message>
        <source>Duży tekst i mocny kontrast wyłączone.</source>
        <translation>Large text and high contrast off.</translation>
    </message>
    <message>
        <source>Popraw: %1.</source>
        <extracomment>What keeps the first step from going on: the fields whose values are out of range.</extracomment>
        <translation>Correct: %1.</translation>
    </message>
</context>
<context>
    <name>zelvar::StartPage</name>
    <message>
        <source>Odpowiedz na kilka pytań o siebie i swoje nawyki, a zobaczysz, ile lat ma Twoje zdrowie i co może je odmłodzić. Wybierz język, aby zacząć.</source>
        <translation>Answer a few questions about yourself and your habits to see how old your health is and what could make it younger. Choose a language to start.</translation>
    </message>
    <message>
        <source>Czytaj na głos</source>
        <extracomment>The start screen&apos;s button that makes the stand read itself aloud.</extracomment>
        <translation>Read aloud</translation>
    </message>
    <message>
        <source>Duży tekst</source>
        <extracomment>The button that makes every text larger and black on white, for visitors who see little.</extracomment>
        <translation>Large text</translation>
    </message>
</context>
<context>
    <name>zelvar::StatsDialog</name>
    <message>
        <source>Statystyki</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Statystyki — dzisiaj</source>
        <translation>Statistics — today</translation>
    </message>
    <message>
        <source>Zaczęli</source>
        <translation>Started</translation>
    </message>
    <message>
        <source>Doszli do kroku</source>
        <translation>Reached step</translation>
    </message>
    <message>
        <source>Ukończyli</source>
        <translation>Finished</translation>
    </message>
    <message>
        <source>Wynik na telefon</source>
        <translation>Result to a phone</translation>
    </message>
    <message>
        <source>Wydruki</source>
        <translation>Prints</translation>
    </message>
    <message>
        <source>Odeszli bez zakończenia</source>
        <translation>Left without finishing</translation>
    </message>
    <message>
        <source>Wiek zdrowia minus wiek</source>
        <translation>Health age minus age</translation>
    </message>
    <message>
        <source>Do poprawy</source>
        <translation>To improve</translation>
    </message>
    <message>
        <source>Czeka na wysłanie</source>
        <translation>Waiting to be sent</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Zachowane do następnej paczki</source>
        <extracomment>The number of visitors whose counts wait on the stand for the next batch.</extracomment>
        <translation>Kept for the next batch</translation>
    </message>
</context>
<context>
    <name>zelvar::StatsPage</name>
    <message>
        <source>Zelvar — statystyki stoisk</source>
        <translation>Zelvar — stand statistics</translation>
    </message>
    <message>
        <source>Język strony</source>
        <extracomment>The label of the links to the page in each language.</extracomment>
        <translation>Page language</translation>
    </message>
    <message>
        <source>Hasło</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Zaloguj</source>
        <translation>Sign in</translation>
    </message>
    <message>
        <source>Wyloguj</source>
        <translation>Sign out</translation>
    </message>
    <message>
        <source>Od dnia</source>
        <extracomment>The first day of the range shown.</extracomment>
        <translation>From</translation>
    </message>
    <message>
        <source>Do dnia</source>
        <extracomment>The last day of the range shown.</extracomment>
        <translation>To</translation>
    </message>
    <message>
        <source>Stoisko</source>
        <translation>Stand</translation>
    </message>
    <message>
        <source>Wszystkie stoiska</source>
        <translation>All stands</translation>
    </message>
    <message>
        <source>Pokaż</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Pobierz CSV</source>
        <translation>Download CSV</translation>
    </message>
    <message>
        <source>Brak danych z tych dni.</source>
        <translation>No counts for these days.</translation>
    </message>
    <message>
        <source>Zakres skrócono do %1 dni.</source>
        <extracomment>Shown when the range asked for was longer than the page shows; %1 is the number of days.</extracomment>
        <translation>The range was shortened to %1 days.</translation>
    </message>
    <message>
        <source>Podsumowanie</source>
        <extracomment>The heading over the range&apos;s main figures.</extracomment>
        <translation>Summary</translation>
    </message>
    <message>
        <source>Odwiedzający</source>
        <extracomment>Visitors who chose a language and began.</extracomment>
        <translation>Visitors</translation>
    </message>
    <message>
        <source>Ukończyli</source>
        <translation>Finished</translation>
    </message>
    <message>
        <source>Wynik na telefon</source>
        <translation>Result to a phone</translation>
    </message>
    <message>
        <source>Wydruki</source>
        <translation>Prints</translation>
    </message>
    <message>
        <source>Odeszli bez zakończenia</source>
        <extracomment>Visitors who began and never reached the end of the questionnaire.</extracomment>
        <translation>Left without finishing</translation>
    </message>
    <message>
        <source>Dzień po dniu</source>
        <translation>Day by day</translation>
    </message>
    <message>
        <source>Dzień</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Stoiska obok siebie</source>
        <translation>Stands side by side</translation>
    </message>
    <message>
        <source>Najczęściej do poprawy</source>
        <translation>Most often to improve</translation>
    </message>
    <message>
        <source>Odwiedzający w każdej godzinie</source>
        <translation>Visitors each hour</translation>
    </message>
    <message>
        <source>Godzina</source>
        <translation>Hour</translation>
    </message>
    <message>
        <source>Do którego kroku doszli</source>
        <translation>How far they got</translation>
    </message>
    <message>
        <source>Krok</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>O Tobie</source>
        <extracomment>The first step of the questionnaire: age, sex, weight, height.</extracomment>
        <translation>About you</translation>
    </message>
    <message>
        <source>Wynik</source>
        <extracomment>The questionnaire&apos;s last step.</extracomment>
        <translation>Result</translation>
    </message>
    <message>
        <source>Języki</source>
        <translation>Languages</translation>
    </message>
    <message>
        <source>Język</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Wiek zdrowia minus wiek</source>
        <extracomment>A histogram&apos;s title: how many years the age of health lies above the age (negative: below).</extracomment>
        <translation>Health age minus age</translation>
    </message>
    <message>
        <source>Lata</source>
        <extracomment>The unit of the bands&apos; axis.</extracomment>
        <translation>Years</translation>
    </message>
    <message>
        <source>Odpowiedzi o nawyki</source>
        <translation>Answers about habits</translation>
    </message>
    <message>
        <source>Odpowiedź</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>Do poprawy</source>
        <translation>To improve</translation>
    </message>
    <message>
        <source>Nawyk</source>
        <translation>Habit</translation>
    </message>
    <message>
        <source>Razem</source>
        <extracomment>A column of a table: the whole range, every day together.</extracomment>
        <translation>Total</translation>
    </message>
    <message>
        <source>Liczba</source>
        <extracomment>A column of a table: how many.</extracomment>
        <translation>Count</translation>
    </message>
    <message>
        <source>% rozpoczętych</source>
        <extracomment>A column of a table: the share of the visitors who began.</extracomment>
        <translation>% of started</translation>
    </message>
    <message>
        <source>% ukończonych</source>
        <extracomment>A column of a table: the share of the visitors who finished.</extracomment>
        <translation>% of finished</translation>
    </message>
    <message>
        <source>Stan stoisk teraz</source>
        <translation>Stands now</translation>
    </message>
    <message>
        <source>Stan</source>
        <extracomment>A column: the stand&apos;s state (works, silent, fault, token revoked).</extracomment>
        <translation>State</translation>
    </message>
    <message>
        <source>Ostatni sygnał</source>
        <extracomment>A column: when the stand last said it is up.</extracomment>
        <translation>Last heartbeat</translation>
    </message>
    <message>
        <source>Ostatnie liczniki</source>
        <extracomment>A column: when the stand&apos;s counts last came.</extracomment>
        <translation>Last counts</translation>
    </message>
    <message>
        <source>Wersja</source>
        <extracomment>A column: the stand&apos;s program version.</extracomment>
        <translation>Version</translation>
    </message>
    <message>
        <source>Wstrzymane</source>
        <extracomment>A column: visitors counted at the stand but not yet sent (fewer than five, or the period running).</extracomment>
        <translation>Held back</translation>
    </message>
    <message>
        <source>Usterki</source>
        <extracomment>A column: what is wrong with the stand.</extracomment>
        <translation>Faults</translation>
    </message>
    <message>
        <source>Działa</source>
        <extracomment>A stand&apos;s state: it beats and reports nothing wrong.</extracomment>
        <translation>Working</translation>
    </message>
    <message>
        <source>Milczy od %1 min</source>
        <extracomment>A stand&apos;s state: no heartbeat for %1 minutes.</extracomment>
        <translation>Silent for %1 min</translation>
    </message>
    <message>
        <source>Nigdy nie dał sygnału</source>
        <extracomment>A stand&apos;s state: it never sent a heartbeat.</extracomment>
        <translation>Never sent a heartbeat</translation>
    </message>
    <message>
        <source>Usterka</source>
        <extracomment>A stand&apos;s state: it beats but reports a fault.</extracomment>
        <translation>Fault</translation>
    </message>
    <message>
        <source>Token unieważniony</source>
        <extracomment>A stand&apos;s state: its token was revoked by the organiser.</extracomment>
        <translation>Token revoked</translation>
    </message>
    <message>
        <source>brak dźwięku</source>
        <translation>no sound</translation>
    </message>
    <message>
        <source>brak drukarki</source>
        <translation>no printer</translation>
    </message>
    <message>
        <source>token odrzucony</source>
        <extracomment>A fault: the service refused the stand&apos;s token.</extracomment>
        <translation>token refused</translation>
    </message>
    <message>
        <source>nie zapisuje pliku liczników</source>
        <extracomment>A fault: the stand cannot write its own file of counts.</extracomment>
        <translation>cannot write its counts file</translation>
    </message>
    <message>
        <source>ponownie uruchomione: %1</source>
        <extracomment>A fault: the stand&apos;s supervisor restarted it %1 times since the last heartbeat.</extracomment>
        <translation>restarted: %1</translation>
    </message>
    <message>
        <source>próbuje unieważnionego tokenu (%1)</source>
        <extracomment>A fault: the stand still tries its revoked token; %1 is when it last did.</extracomment>
        <translation>still tries its revoked token (%1)</translation>
    </message>
    <message>
        <source>Stoisko milczy, gdy nie daje sygnału dłużej niż %1 min. Sygnał nie mówi nic o odwiedzających.</source>
        <extracomment>Under the stands&apos; states; %1 is the number of minutes.</extracomment>
        <translation>A stand is silent when it sends no heartbeat for longer than %1 min. A heartbeat says nothing about visitors.</translation>
    </message>
    <message>
        <source>Stan stoisk (JSON)</source>
        <extracomment>The link to the stands&apos; states as JSON, for a monitoring tool.</extracomment>
        <translation>Stands&apos; state (JSON)</translation>
    </message>
    <message>
        <source>Formularz wysłano z innej strony.</source>
        <translation>The form was sent from another site.</translation>
    </message>
    <message>
        <source>Hasło organizatora nie jest ustawione (--stats-password-file).</source>
        <translation>The organiser&apos;s password is not set (--stats-password-file).</translation>
    </message>
    <message>
        <source>Za dużo prób; odczekaj chwilę.</source>
        <translation>Too many tries; wait a while.</translation>
    </message>
    <message>
        <source>Nieprawidłowe hasło.</source>
        <translation>Wrong password.</translation>
    </message>
    <message>
        <source>Baza statystyk jest niedostępna; spróbuj później.</source>
        <translation>The statistics database is unavailable; try later.</translation>
    </message>
</context>
<context>
    <name>zelvar::TextRow</name>
    <message>
        <source>jednostka: %1</source>
        <extracomment>What a screen reader says after a field&apos;s label: its unit (&quot;kg&quot;, &quot;lata&quot;).</extracomment>
        <translation>unit: %1</translation>
    </message>
    <message>
        <source>pole wymagane</source>
        <translation>required field</translation>
    </message>
    <message>
        <source>pole opcjonalne</source>
        <translation>optional field</translation>
    </message>
</context>
</TS>
