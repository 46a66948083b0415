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
        <name>zelvar::FormField</name>
        <message>
            <source>Imię</source>
            <translation>First name</translation>
        </message>
        <message>
            <source>Wiek</source>
            <translation>Age</translation>
        </message>
        <message>
            <source>lat</source>
            <translation>years</translation>
        </message>
        <message>
            <source>Waga</source>
            <translation>Weight</translation>
        </message>
        <message>
            <source>kg</source>
            <translation>kg</translation>
        </message>
        <message>
            <source>Wzrost</source>
            <translation>Height</translation>
        </message>
        <message>
            <source>cm</source>
            <translation>cm</translation>
        </message>
        <message>
            <source>Tk. tłuszczowa</source>
            <translation>Body fat</translation>
        </message>
        <message>
            <source>% (opc.)</source>
            <translation>% (opt.)</translation>
        </message>
    </context>
    <context>
        <name>zelvar::HomeScreen</name>
        <message>
            <source>Wyczyść / Nowy</source>
            <translation>Clear / New</translation>
        </message>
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
            <source>A Ą B C Ć D E Ę F G H I J K L Ł M N Ń O Ó P Q R S Ś T U V W X Y Z Ź Ż -</source>
            <translation>A B C D E F G H I J K L M N O P Q R S T U V W X Y Z -</translation>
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
            <translation>Point</translation>
        </message>
        <message>
            <source>Dalej</source>
            <translation>Next</translation>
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
            <translation>Enter a body fat level between %1 and %2%.</translation>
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
            <source>Nieprawidłowy adres usługi „%1”: podaj tylko schemat, host, port i ścieżkę, bez zapytania (?), fragmentu (#) i danych logowania (@)</source>
            <translation>Invalid service address “%1”: give only the scheme, host, port and path, without a query (?), fragment (#) or credentials (@)</translation>
        </message>
        <message>
            <source>nieprawidłowy adres usługi „%1”</source>
            <translation>invalid service address “%1”</translation>
        </message>
        <message>
            <source>przekroczono limit czasu %1</source>
            <translation>timed out after %1</translation>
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
            <translation>Result to your phone</translation>
        </message>
    </context>
    <context>
        <name>zelvar::Question</name>
        <message>
            <source>Prawie każdego dnia</source>
            <translation>Almost every day</translation>
        </message>
        <message>
            <source>Czasami</source>
            <translation>Sometimes</translation>
        </message>
        <message>
            <source>Rzadko lub nigdy</source>
            <translation>Rarely or never</translation>
        </message>
        <message>
            <source>Sen</source>
            <translation>Sleep</translation>
        </message>
        <message>
            <source>Ile godzin śpisz zwykle w nocy?</source>
            <translation>How many hours do you usually sleep at night?</translation>
        </message>
        <message>
            <source>godz.</source>
            <translation>hrs</translation>
        </message>
        <message>
            <source>≤5</source>
            <translation>≤5</translation>
        </message>
        <message>
            <source>6</source>
            <translation>6</translation>
        </message>
        <message>
            <source>7-8</source>
            <translation>7-8</translation>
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
            <translation>7-8 hours</translation>
        </message>
        <message>
            <source>9 godzin lub więcej</source>
            <translation>9 hours or more</translation>
        </message>
        <message>
            <source>Ruch</source>
            <translation>Exercise</translation>
        </message>
        <message>
            <source>Ile razy w tygodniu wykonujesz intensywne ćwiczenia fizyczne, które trwają przynajmniej 20-30 minut?</source>
            <translation>How many times a week do you do vigorous exercise lasting at least 20-30 minutes?</translation>
        </message>
        <message>
            <source>razy/tydz.</source>
            <translation>times/week</translation>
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
            <translation>Smoking</translation>
        </message>
        <message>
            <source>Czy palisz tytoń? / jeśli tak, to ile paczek dziennie /</source>
            <translation>Do you smoke? / if so, how many packs a day /</translation>
        </message>
        <message>
            <source>0/x/1/2…</source>
            <translation>0/x/1/2…</translation>
        </message>
        <message>
            <source>Nigdy nie paliłem</source>
            <translation>Never smoked</translation>
        </message>
        <message>
            <source>Rzuciłem palenie</source>
            <translation>Quit smoking</translation>
        </message>
        <message>
            <source>1 paczka lub mniej</source>
            <translation>1 pack or less</translation>
        </message>
        <message>
            <source>Więcej niż 1 paczkę dziennie</source>
            <translation>More than 1 pack a day</translation>
        </message>
        <message>
            <source>Nigdy nie paliłe(a)m</source>
            <translation>I have never smoked</translation>
        </message>
        <message>
            <source>Rzuciłe(a)m palenie</source>
            <translation>I have quit smoking</translation>
        </message>
        <message>
            <source>Palę mniej niż 1 paczkę dziennie</source>
            <translation>I smoke less than 1 pack a day</translation>
        </message>
        <message>
            <source>Palę więcej niż 1 paczkę</source>
            <translation>I smoke more than 1 pack</translation>
        </message>
        <message>
            <source>Alkohol</source>
            <translation>Alcohol</translation>
        </message>
        <message>
            <source>Jakie ilości alkoholu spożywasz w tygodniu? (Butelka piwa, lampka wina czy kieliszek wódki)</source>
            <translation>How much alcohol do you drink in a week? (a bottle of beer, a glass of wine or a shot of vodka each count as one)</translation>
        </message>
        <message>
            <source>porcji/tydz.</source>
            <translation>drinks/week</translation>
        </message>
        <message>
            <source>W ogóle</source>
            <translation>None at all</translation>
        </message>
        <message>
            <source>1-2 porcje</source>
            <translation>1-2 drinks</translation>
        </message>
        <message>
            <source>3-10 porcji</source>
            <translation>3-10 drinks</translation>
        </message>
        <message>
            <source>Ponad 10</source>
            <translation>More than 10</translation>
        </message>
        <message>
            <source>Śniadanie</source>
            <translation>Breakfast</translation>
        </message>
        <message>
            <source>Jak często jesz pożywne śniadanie? (owoce, płatki, chleb itp.)</source>
            <translation>How often do you eat a nourishing breakfast? (fruit, cereal, bread, etc.)</translation>
        </message>
        <message>
            <source>0-2</source>
            <translation>0-2</translation>
        </message>
        <message>
            <source>Prawie codziennie</source>
            <translation>Almost daily</translation>
        </message>
        <message>
            <source>Przekąski</source>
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
        <name>zelvar::ResultCard</name>
        <message>
            <source>Wiek Twojego zdrowia</source>
            <translation>Your health age</translation>
        </message>
        <message>
            <source>Zelvar — wiek Twojego zdrowia</source>
            <translation>Zelvar — your health age</translation>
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
            <source>Drukuj</source>
            <translation>Print</translation>
        </message>
        <message>
            <source>Zapisz PDF</source>
            <translation>Save PDF</translation>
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
            <translation>Eat a nourishing breakfast every day</translation>
        </message>
        <message>
            <source>Pożywne śniadanie codziennie</source>
            <translation>A nourishing breakfast every day</translation>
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
            <translation>Your good habits</translation>
        </message>
        <message>
            <source>dotyczących zdrowia</source>
            <translation>for your health</translation>
        </message>
        <message>
            <source>Twój wiek</source>
            <translation>Your age</translation>
        </message>
        <message>
            <source>wynikający z aktu urodzenia</source>
            <translation>according to your birth certificate</translation>
        </message>
        <message>
            <source>Wiek Twojego zdrowia</source>
            <translation>Your health age</translation>
        </message>
        <message>
            <source>wynikający z nawyków składających się na styl życia</source>
            <translation>based on the habits that make up your lifestyle</translation>
        </message>
        <message>
            <source>Potencjalny wiek Twojego zdrowia</source>
            <translation>Your potential health age</translation>
        </message>
        <message>
            <source>jeżeli wprowadziłbyś w życie wszystkie siedem zasad</source>
            <translation>if you put all seven principles into practice</translation>
        </message>
        <message>
            <source>Dodatkowe lata życia</source>
            <translation>Extra years of life</translation>
        </message>
        <message>
            <source>Ilość lat o jakie Twoje życie będzie przedłużone lub skrócone w porównaniu ze średnią</source>
            <translation>The number of years by which your life will be longer or shorter than average</translation>
        </message>
        <message>
            <source>Potencjalnie dodatkowe lata życia</source>
            <translation>Potential extra years of life</translation>
        </message>
        <message>
            <source>Liczba lat o które Twoje życie mogłoby być przedłużone jeżeli praktykowałbyś wszystkie siedem zasad.</source>
            <translation>The number of years by which your life could be longer if you practised all seven principles.</translation>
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
            <translation>Woman</translation>
        </message>
        <message>
            <source>Mężczyzna</source>
            <translation>Man</translation>
        </message>
        <message>
            <source>litera M (mężczyzna) albo K lub F (kobieta), pole wymagane</source>
            <translation>letter M (man) or K or F (woman), required field</translation>
        </message>
    </context>
    <context>
        <name>zelvar::TextRow</name>
        <message>
            <source>jednostka: %1</source>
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
    <context>
        <name>zelvar::ZelvarApp</name>
        <message>
            <source>Zakończyć tryb stoiska?</source>
            <translation>Leave stand mode?</translation>
        </message>
        <message>
            <source>Zakończ</source>
            <translation>Leave</translation>
        </message>
        <message>
            <source>Anuluj</source>
            <translation>Cancel</translation>
        </message>
    </context>
</TS>
