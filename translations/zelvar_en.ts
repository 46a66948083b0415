<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="pl_PL">
<context>
    <name>zelvar::AboutSection</name>
    <message>
        <source>Wykonane przez</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>na zlecenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pełna treść licencji →</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelvar::AppBar</name>
    <message>
        <source>Wstecz</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelvar::AppTexts</name>
    <message>
        <source>Aplikacja jest przeznaczona wyłącznie do użytku podczas wydarzeń i wystaw organizowanych przez PELSK.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vivade zoro zivivaz azadoro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ustawienia</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelvar::CardPrinter</name>
    <message>
        <source>Drukarka „%1” nie przyjęła karty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brak drukarki</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelvar::ContributionsChart</name>
    <message>
        <source>Co wpływa na wynik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Najlepszy możliwy wynik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Twój wynik</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelvar::FormField</name>
    <message>
        <source>Imię</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wiek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waga</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wzrost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tk. tłuszczowa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% (opc.)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelvar::HomeScreen</name>
    <message>
        <source>Wyczyść / Nowy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drukuję kartę…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Karta wydrukowana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie udało się zapisać pliku „%1”.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelvar::IdleBanner</name>
    <message>
        <source>Kontynuuj</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formularz zostanie wyczyszczony za %1 s</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelvar::Keypad</name>
    <message>
        <source>Klawiatura ekranowa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usuń ostatni znak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Ą B C Ć D E Ę F G H I J K L Ł M N Ń O Ó P Q R S Ś T U V W X Y Z Ź Ż -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spacja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przecinek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kropka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dalej</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelvar::LanguageSwitch</name>
    <message>
        <source>Język</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelvar::Message</name>
    <message>
        <source>Wpisz wagę pomiędzy %1 a %2 kg.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wpisz wzrost pomiędzy %1 a %2 cm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wpisz poziom tkanki tłuszczowej pomiędzy %1 a %2%.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odczyt poziomu tk. tłuszczowej nie pasuje do wagi i wzrostu. Sprawdź pomiar lub pozostaw pole puste.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wpisz wiek pomiędzy %1 a %2 lat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>serwer odmówił połączenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>serwer zamknął połączenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>serwer zamknął połączenie bez odpowiedzi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nie znaleziono serwera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>serwer nie odpowiada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nie udało się nawiązać bezpiecznego połączenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sieć jest niedostępna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nieobsługiwany protokół</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>błąd sieci (kod %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>odpowiedź jest większa niż %1 KiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>żądanie zostało przerwane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nieprawidłowy adres usługi „%1”: podaj tylko schemat, host, port i ścieżkę, bez zapytania (?), fragmentu (#) i danych logowania (@)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nieprawidłowy adres usługi „%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>przekroczono limit czasu %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nagłówek Content-Type jest nieczytelny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>treść nie jest poprawnym tekstem UTF-8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>treść nie jest poprawnym tekstem US-ASCII</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Za szybko — limit %1 req/sek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>brak pola „%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pole „%1” nie jest liczbą</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pole „%1” jest poza zakresem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pole „%1” nie jest listą</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pole „%1” zawiera element, który nie jest tekstem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JSON jest zagnieżdżony zbyt głęboko</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>treść nie jest poprawnym JSON-em</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>treść nie jest obiektem JSON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Błąd serwera (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nieprawidłowa odpowiedź serwera: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelvar::PhoneCode</name>
    <message>
        <source>Zeskanuj kod aparatem telefonu. Wynik trafia tylko do Twojego telefonu: nie jest nigdzie wysyłany ani zapisywany.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kod QR z wynikiem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wynik nie mieści się w kodzie.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zabierz wynik na telefon</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelvar::Question</name>
    <message>
        <source>Prawie każdego dnia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czasami</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rzadko lub nigdy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ile godzin śpisz zwykle w nocy?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>godz.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>≤5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7-8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>≥9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 godzin lub mniej</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6 godzin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7-8 godzin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9 godzin lub więcej</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ruch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ile razy w tygodniu wykonujesz intensywne ćwiczenia fizyczne, które trwają przynajmniej 20-30 minut?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>razy/tydz.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mniej niż 3 razy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rzadko</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Palenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czy palisz tytoń? / jeśli tak, to ile paczek dziennie /</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0/x/1/2…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nigdy nie paliłem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rzuciłem palenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 paczka lub mniej</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Więcej niż 1 paczkę dziennie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nigdy nie paliłe(a)m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rzuciłe(a)m palenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Palę mniej niż 1 paczkę dziennie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Palę więcej niż 1 paczkę</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alkohol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jakie ilości alkoholu spożywasz w tygodniu? (Butelka piwa, lampka wina czy kieliszek wódki)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>porcji/tydz.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W ogóle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1-2 porcje</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3-10 porcji</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ponad 10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Śniadanie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jak często jesz pożywne śniadanie? (owoce, płatki, chleb itp.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0-2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prawie codziennie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przekąski</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jak często jesz przekąski między posiłkami?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raz na jakiś czas</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelvar::RadioRow</name>
    <message>
        <source>pole wymagane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: kody odpowiedzi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Wpisz kod odpowiedzi %2, pole wymagane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Wpisz: %2, pole wymagane</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelvar::RemoteScoring</name>
    <message>
        <source>Błąd połączenia: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelvar::ResultCard</name>
    <message>
        <source>Wiek Twojego zdrowia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zelvar — wiek Twojego zdrowia</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelvar::ResultPanel</name>
    <message>
        <source>Wynik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uzupełnij pola oznaczone gwiazdką, żeby zobaczyć wynik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drukuj</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapisz PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sprawdź wpisane dane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Błąd serwera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obliczam wynik…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelvar::ResultTexts</name>
    <message>
        <source>Zadbaj o prawidłową wagę ciała</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prawidłowa waga</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wysypiaj się (7–8 godzin)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wystarczająca ilość snu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wprowadź regularny ruch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regularny ruch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rzuć palenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Niepalenie tytoniu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ogranicz alkohol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brak/minimalny alkohol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jedz codziennie pożywne śniadanie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pożywne śniadanie codziennie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ogranicz przekąski między posiłkami</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brak przekąsek między posiłkami</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ilość Twoich dobrych nawyków</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dotyczących zdrowia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Twój wiek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wynikający z aktu urodzenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wiek Twojego zdrowia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wynikający z nawyków składających się na styl życia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Potencjalny wiek Twojego zdrowia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>jeżeli wprowadziłbyś w życie wszystkie siedem zasad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dodatkowe lata życia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ilość lat o jakie Twoje życie będzie przedłużone lub skrócone w porównaniu ze średnią</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Potencjalnie dodatkowe lata życia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liczba lat o które Twoje życie mogłoby być przedłużone jeżeli praktykowałbyś wszystkie siedem zasad.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Już robisz dobrze:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do poprawy:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelvar::SettingsScreen</name>
    <message>
        <source>Standardowy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tylko opcje do kliknięcia (radio). Najprostszy widok.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z kalkulatorami</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opcje do kliknięcia + pole liczbowe — wpisujesz wartość i opcja zaznaczy się sama.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klasyczny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jak w oryginalnej apce: tylko pole tekstowe na każdą odpowiedź.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tryb wyświetlania</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelvar::SexRow</name>
    <message>
        <source>Płeć</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pole wymagane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kobieta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mężczyzna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>litera M (mężczyzna) albo K lub F (kobieta), pole wymagane</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelvar::TextRow</name>
    <message>
        <source>jednostka: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pole wymagane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pole opcjonalne</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelvar::ZelvarApp</name>
    <message>
        <source>Zakończyć tryb stoiska?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zakończ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
