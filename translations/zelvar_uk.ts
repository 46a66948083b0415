<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA" sourcelanguage="pl_PL">
<context>
    <name>zelvar::AboutSection</name>
    <message>
        <source>Wykonane przez</source>
        <translation>Розроблено</translation>
    </message>
    <message>
        <source>na zlecenie</source>
        <translation>на замовлення</translation>
    </message>
    <message>
        <source>Pełna treść licencji →</source>
        <translation>Повний текст ліцензії →</translation>
    </message>
</context>
<context>
    <name>zelvar::AboutStep</name>
    <message>
        <source>%1 (opcjonalnie)</source>
        <translation>%1 (необов’язково)</translation>
    </message>
    <message>
        <source>pole wymagane</source>
        <translation>обов’язкове поле</translation>
    </message>
    <message>
        <source>pole opcjonalne</source>
        <translation>необов’язкове поле</translation>
    </message>
</context>
<context>
    <name>zelvar::AppBar</name>
    <message>
        <source>Wstecz</source>
        <translation>Назад</translation>
    </message>
</context>
<context>
    <name>zelvar::AppTexts</name>
    <message>
        <source>Aplikacja jest przeznaczona wyłącznie do użytku podczas wydarzeń i wystaw organizowanych przez PELSK.</source>
        <translation>Застосунок призначений виключно для використання під час заходів і виставок, які організовує PELSK.</translation>
    </message>
    <message>
        <source>Vivade zoro zivivaz azadoro</source>
        <translation>Vivade zoro zivivaz azadoro</translation>
    </message>
    <message>
        <source>Ustawienia</source>
        <translation>Налаштування</translation>
    </message>
</context>
<context>
    <name>zelvar::CardActions</name>
    <message>
        <source>Drukuję kartę…</source>
        <translation>Друк картки…</translation>
    </message>
    <message>
        <source>Karta wydrukowana</source>
        <translation>Картку надруковано</translation>
    </message>
    <message>
        <source>Nie udało się zapisać pliku „%1”.</source>
        <translation>Не вдалося зберегти файл «%1».</translation>
    </message>
    <message>
        <source>Zapisz PDF</source>
        <translation>Зберегти PDF</translation>
    </message>
</context>
<context>
    <name>zelvar::CardButtons</name>
    <message>
        <source>Drukuj</source>
        <translation>Друкувати</translation>
    </message>
</context>
<context>
    <name>zelvar::CardPrinter</name>
    <message>
        <source>Drukarka „%1” nie przyjęła karty</source>
        <translation>Принтер «%1» не прийняв картку</translation>
    </message>
    <message>
        <source>Brak drukarki</source>
        <translation>Немає принтера</translation>
    </message>
</context>
<context>
    <name>zelvar::ContributionsChart</name>
    <message>
        <source>Co wpływa na wynik</source>
        <translation>Що впливає на результат</translation>
    </message>
    <message>
        <source>Najlepszy możliwy wynik</source>
        <translation>Найкращий можливий результат</translation>
    </message>
    <message>
        <source>Twój wynik</source>
        <translation>Ваш результат</translation>
    </message>
</context>
<context>
    <name>zelvar::ControlReader</name>
    <message>
        <source>odpowiedź %1 z %2</source>
        <extracomment>Where an answer stands among a question&apos;s, said after it: &quot;answer 1 of 4&quot;.</extracomment>
        <translation>відповідь %1 з %2</translation>
    </message>
    <message>
        <source>%1: stuknij dwukrotnie, aby wybrać</source>
        <extracomment>A language&apos;s own button, said in that language: &quot;English: double tap to choose&quot;.</extracomment>
        <translation>%1: торкніться двічі, щоб вибрати</translation>
    </message>
    <message>
        <source>wybrana</source>
        <extracomment>Said of an answer that is the one chosen.</extracomment>
        <translation>вибрана</translation>
    </message>
    <message>
        <source>klawisz</source>
        <extracomment>Said after a key of the stand&apos;s on-screen keys.</extracomment>
        <translation>клавіша</translation>
    </message>
    <message>
        <source>przycisk</source>
        <extracomment>Said after a button&apos;s name.</extracomment>
        <translation>кнопка</translation>
    </message>
    <message>
        <source>niedostępny</source>
        <extracomment>Said of a button that does nothing yet.</extracomment>
        <translation>недоступно</translation>
    </message>
    <message>
        <source>pole</source>
        <extracomment>Said after a field&apos;s name: a field to type into.</extracomment>
        <translation>поле</translation>
    </message>
    <message>
        <source>puste</source>
        <extracomment>Said of a field that holds nothing yet.</extracomment>
        <translation>порожнє</translation>
    </message>
    <message>
        <source>przełącznik</source>
        <extracomment>Said after the name of a button that is on or off by itself.</extracomment>
        <translation>перемикач</translation>
    </message>
    <message>
        <source>włączony</source>
        <translation>увімкнено</translation>
    </message>
    <message>
        <source>wyłączony</source>
        <translation>вимкнено</translation>
    </message>
    <message>
        <source>przycisk języka</source>
        <extracomment>Said after a language&apos;s name in the bar over every step: a button that switches the language.</extracomment>
        <translation>кнопка мови</translation>
    </message>
    <message>
        <source>wybrany</source>
        <extracomment>Said of the language button of the language on screen.</extracomment>
        <translation>вибрана</translation>
    </message>
</context>
<context>
    <name>zelvar::FormField</name>
    <message>
        <source>Imię</source>
        <extracomment>A field&apos;s label: the visitor&apos;s first name.</extracomment>
        <translation>Ім’я</translation>
    </message>
    <message>
        <source>Wiek</source>
        <extracomment>A field&apos;s label: the visitor&apos;s age in years (its unit follows the number, see &quot;lat&quot;).</extracomment>
        <translation>Вік</translation>
    </message>
    <message>
        <source>Waga</source>
        <extracomment>A field&apos;s label: body weight.</extracomment>
        <translation>Вага</translation>
    </message>
    <message>
        <source>kg</source>
        <extracomment>The unit after the weight: kilograms.</extracomment>
        <translation>кг</translation>
    </message>
    <message>
        <source>Wzrost</source>
        <extracomment>A field&apos;s label: body height.</extracomment>
        <translation>Зріст</translation>
    </message>
    <message>
        <source>cm</source>
        <extracomment>The unit after the height: centimetres.</extracomment>
        <translation>см</translation>
    </message>
    <message>
        <source>Tk. tłuszczowa</source>
        <extracomment>A field&apos;s label: the body-fat reading of a scale, in per cent; short, it shares a line with its field (&quot;Tk.&quot; abbreviates &quot;tkanka&quot;, tissue).</extracomment>
        <translation>Відсоток жиру</translation>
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
            <numerusform>рік</numerusform>
            <numerusform>роки</numerusform>
            <numerusform>років</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zelvar::HomeScreen</name>
    <message>
        <source>Wyczyść / Nowy</source>
        <translation>Очистити / Нова анкета</translation>
    </message>
</context>
<context>
    <name>zelvar::IdleBanner</name>
    <message>
        <source>Kontynuuj</source>
        <translation>Продовжити</translation>
    </message>
    <message>
        <source>Formularz zostanie wyczyszczony za %1 s</source>
        <translation>Анкету буде очищено через %1 с</translation>
    </message>
    <message>
        <source>Czy nadal tu jesteś?</source>
        <translation>Ви ще тут?</translation>
    </message>
    <message>
        <source>Tak</source>
        <translation>Так</translation>
    </message>
    <message>
        <source>Za %1 s zaczniemy od nowa.</source>
        <translation>Почнемо спочатку через %1 с.</translation>
    </message>
    <message>
        <source>Dotknij ekranu albo naciśnij dowolny klawisz, aby kontynuować.</source>
        <translation>Торкніться екрана або натисніть будь-яку клавішу, щоб продовжити.</translation>
    </message>
</context>
<context>
    <name>zelvar::Keypad</name>
    <message>
        <source>Klawiatura ekranowa</source>
        <translation>Екранна клавіатура</translation>
    </message>
    <message>
        <source>Usuń ostatni znak</source>
        <translation>Видалити останній символ</translation>
    </message>
    <message>
        <source>Spacja</source>
        <translation>Пробіл</translation>
    </message>
    <message>
        <source>Przecinek</source>
        <translation>Кома</translation>
    </message>
    <message>
        <source>Kropka</source>
        <translation>Крапка</translation>
    </message>
    <message>
        <source>Dalej</source>
        <translation>Далі</translation>
    </message>
    <message>
        <source>A Ą B C Ć D E Ę F G H I J K L Ł M N Ń O Ó P Q R S Ś T U V W X Y Z Ź Ż &apos; -</source>
        <translation>А Б В Г Ґ Д Е Є Ж З И І Ї Й К Л М Н О П Р С Т У Ф Х Ц Ч Ш Щ Ь Ю Я ’ -</translation>
    </message>
</context>
<context>
    <name>zelvar::LanguageSwitch</name>
    <message>
        <source>Język</source>
        <translation>Мова</translation>
    </message>
</context>
<context>
    <name>zelvar::Message</name>
    <message>
        <source>Wpisz wagę pomiędzy %1 a %2 kg.</source>
        <translation>Введіть вагу від %1 до %2 кг.</translation>
    </message>
    <message>
        <source>Wpisz wzrost pomiędzy %1 a %2 cm.</source>
        <translation>Введіть зріст від %1 до %2 см.</translation>
    </message>
    <message>
        <source>Wpisz poziom tkanki tłuszczowej pomiędzy %1 a %2%.</source>
        <translation>Введіть вміст жиру в тілі від %1 до %2%.</translation>
    </message>
    <message>
        <source>Odczyt poziomu tk. tłuszczowej nie pasuje do wagi i wzrostu. Sprawdź pomiar lub pozostaw pole puste.</source>
        <translation>Показник жиру в тілі не відповідає вазі та зросту. Перевірте вимірювання або залиште поле порожнім.</translation>
    </message>
    <message>
        <source>Wpisz wiek pomiędzy %1 a %2 lat.</source>
        <translation>Введіть вік від %1 до %2 років.</translation>
    </message>
    <message>
        <source>serwer odmówił połączenia</source>
        <translation>сервер відхилив з’єднання</translation>
    </message>
    <message>
        <source>serwer zamknął połączenie</source>
        <translation>сервер закрив з’єднання</translation>
    </message>
    <message>
        <source>serwer zamknął połączenie bez odpowiedzi</source>
        <translation>сервер закрив з’єднання, не відповівши</translation>
    </message>
    <message>
        <source>nie znaleziono serwera</source>
        <translation>сервер не знайдено</translation>
    </message>
    <message>
        <source>serwer nie odpowiada</source>
        <translation>сервер не відповідає</translation>
    </message>
    <message>
        <source>nie udało się nawiązać bezpiecznego połączenia</source>
        <translation>не вдалося встановити захищене з’єднання</translation>
    </message>
    <message>
        <source>sieć jest niedostępna</source>
        <translation>мережа недоступна</translation>
    </message>
    <message>
        <source>nieobsługiwany protokół</source>
        <translation>непідтримуваний протокол</translation>
    </message>
    <message>
        <source>błąd sieci (kod %1)</source>
        <translation>помилка мережі (код %1)</translation>
    </message>
    <message>
        <source>odpowiedź jest większa niż %1 KiB</source>
        <translation>відповідь більша за %1 КіБ</translation>
    </message>
    <message>
        <source>żądanie zostało przerwane</source>
        <translation>запит перервано</translation>
    </message>
    <message>
        <source>nieprawidłowy adres usługi „%1”: podaj tylko schemat, host, port i ścieżkę, bez zapytania (?), fragmentu (#) i danych logowania (@)</source>
        <translation>неправильна адреса сервісу «%1»: вкажіть лише схему, хост, порт і шлях, без запиту (?), фрагмента (#) і облікових даних (@)</translation>
    </message>
    <message>
        <source>nieprawidłowy adres usługi „%1”</source>
        <translation>неправильна адреса сервісу «%1»</translation>
    </message>
    <message>
        <source>nagłówek Content-Type jest nieczytelny</source>
        <translation>заголовок Content-Type неможливо прочитати</translation>
    </message>
    <message>
        <source>treść nie jest poprawnym tekstem UTF-8</source>
        <translation>вміст не є коректним текстом UTF-8</translation>
    </message>
    <message>
        <source>treść nie jest poprawnym tekstem US-ASCII</source>
        <translation>вміст не є коректним текстом US-ASCII</translation>
    </message>
    <message>
        <source>Za szybko — limit %1 req/sek</source>
        <translation>Забагато запитів — не більше %1 на секунду</translation>
    </message>
    <message>
        <source>brak pola „%1”</source>
        <translation>немає поля «%1»</translation>
    </message>
    <message>
        <source>pole „%1” nie jest liczbą</source>
        <translation>поле «%1» не є числом</translation>
    </message>
    <message>
        <source>pole „%1” jest poza zakresem</source>
        <translation>поле «%1» поза допустимим діапазоном</translation>
    </message>
    <message>
        <source>pole „%1” nie jest listą</source>
        <translation>поле «%1» не є списком</translation>
    </message>
    <message>
        <source>pole „%1” zawiera element, który nie jest tekstem</source>
        <translation>поле «%1» містить елемент, який не є текстом</translation>
    </message>
    <message>
        <source>JSON jest zagnieżdżony zbyt głęboko</source>
        <translation>JSON має надто глибоку вкладеність</translation>
    </message>
    <message>
        <source>treść nie jest poprawnym JSON-em</source>
        <translation>вміст не є коректним JSON</translation>
    </message>
    <message>
        <source>treść nie jest obiektem JSON</source>
        <translation>вміст не є об’єктом JSON</translation>
    </message>
    <message>
        <source>Błąd serwera (%1)</source>
        <translation>Помилка сервера (%1)</translation>
    </message>
    <message>
        <source>nieprawidłowa odpowiedź serwera: %1</source>
        <translation>неправильна відповідь сервера: %1</translation>
    </message>
    <message>
        <source>Błąd połączenia: %1</source>
        <translation>Помилка з’єднання: %1</translation>
    </message>
    <message>
        <source>pole „%1” występuje więcej niż raz</source>
        <translation>поле «%1» трапляється більше одного разу</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>A time limit in seconds, the unit&apos;s symbol after the number.</extracomment>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <extracomment>A time limit in milliseconds, the unit&apos;s symbol after the number.</extracomment>
        <translation>%1 мс</translation>
    </message>
    <message>
        <source>serwer nie odpowiedział w ciągu %1</source>
        <translation>сервер не відповів протягом %1</translation>
    </message>
</context>
<context>
    <name>zelvar::PhoneCode</name>
    <message>
        <source>Zeskanuj kod aparatem telefonu. Wynik trafia tylko do Twojego telefonu: nie jest nigdzie wysyłany ani zapisywany.</source>
        <translation>Відскануйте код камерою телефону. Результат потрапляє лише на ваш телефон: його нікуди не надсилають і ніде не зберігають.</translation>
    </message>
    <message>
        <source>Kod QR z wynikiem</source>
        <translation>QR-код із результатом</translation>
    </message>
    <message>
        <source>Wynik nie mieści się w kodzie.</source>
        <translation>Результат не вміщується в код.</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Zabierz wynik na telefon</source>
        <translation>Результат на телефон</translation>
    </message>
</context>
<context>
    <name>zelvar::Question</name>
    <message>
        <source>Prawie każdego dnia</source>
        <extracomment>Breakfast and exercise, the legend of answer codes: code 1 is &quot;almost every day&quot;.
----------
Exercise options: almost every day, fewer than three times a week, rarely.</extracomment>
        <translation>Майже щодня</translation>
    </message>
    <message>
        <source>Czasami</source>
        <translation>Іноді</translation>
    </message>
    <message>
        <source>Rzadko lub nigdy</source>
        <extracomment>Snack options, the healthy one first: rarely or never, once in a while, almost every day.</extracomment>
        <translation>Рідко або ніколи</translation>
    </message>
    <message>
        <source>Sen</source>
        <extracomment>A question&apos;s short label, also the practice&apos;s name on a phone: sleep.</extracomment>
        <translation>Сон</translation>
    </message>
    <message>
        <source>Ile godzin śpisz zwykle w nocy?</source>
        <translation>Скільки годин ви зазвичай спите вночі?</translation>
    </message>
    <message>
        <source>godz.</source>
        <extracomment>The unit hint in the sleep question&apos;s field: hours a night, abbreviated.</extracomment>
        <translation>год</translation>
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
        <translation>5 годин або менше</translation>
    </message>
    <message>
        <source>6 godzin</source>
        <translation>6 годин</translation>
    </message>
    <message>
        <source>7-8 godzin</source>
        <translation>7–8 годин</translation>
    </message>
    <message>
        <source>9 godzin lub więcej</source>
        <translation>9 годин або більше</translation>
    </message>
    <message>
        <source>Ruch</source>
        <extracomment>A question&apos;s short label: exercise.</extracomment>
        <translation>Фізична активність</translation>
    </message>
    <message>
        <source>Ile razy w tygodniu wykonujesz intensywne ćwiczenia fizyczne, które trwają przynajmniej 20-30 minut?</source>
        <translation>Скільки разів на тиждень ви інтенсивно тренуєтеся щонайменше 20–30 хвилин?</translation>
    </message>
    <message>
        <source>razy/tydz.</source>
        <extracomment>The unit hint in the exercise question&apos;s field: times a week, abbreviated; short, it follows a field.</extracomment>
        <translation>разів/тиж.</translation>
    </message>
    <message>
        <source>Mniej niż 3 razy</source>
        <translation>Менше 3 разів</translation>
    </message>
    <message>
        <source>Rzadko</source>
        <translation>Рідко</translation>
    </message>
    <message>
        <source>Palenie</source>
        <extracomment>A question&apos;s short label: smoking.</extracomment>
        <translation>Куріння</translation>
    </message>
    <message>
        <source>Czy palisz tytoń? / jeśli tak, to ile paczek dziennie /</source>
        <translation>Чи курите ви? Якщо так, то скільки пачок на день?</translation>
    </message>
    <message>
        <source>0/x/1/2…</source>
        <extracomment>The smoking field&apos;s hint: packs a day, or x for &quot;I have given up&quot;.</extracomment>
        <translation>0/х/1/2…</translation>
    </message>
    <message>
        <source>Nigdy nie paliłem</source>
        <extracomment>Smoking options, the visitor&apos;s own answer: never smoked, has given up, one pack a day or less, more.</extracomment>
        <translation>Ніколи не курив(-ла)</translation>
    </message>
    <message>
        <source>Rzuciłem palenie</source>
        <translation>Кинув(-ла) курити</translation>
    </message>
    <message>
        <source>1 paczka lub mniej</source>
        <translation>1 пачка або менше</translation>
    </message>
    <message>
        <source>Więcej niż 1 paczkę dziennie</source>
        <translation>Понад 1 пачку на день</translation>
    </message>
    <message>
        <source>Nigdy nie paliłe(a)m</source>
        <extracomment>Smoking, the legend of answer codes, in the first person (Polish gives both genders).</extracomment>
        <translation>Я ніколи не курив(-ла)</translation>
    </message>
    <message>
        <source>Rzuciłe(a)m palenie</source>
        <translation>Я кинув(-ла) курити</translation>
    </message>
    <message>
        <source>Palę mniej niż 1 paczkę dziennie</source>
        <translation>Курю менше 1 пачки на день</translation>
    </message>
    <message>
        <source>Palę więcej niż 1 paczkę</source>
        <translation>Курю понад 1 пачку</translation>
    </message>
    <message>
        <source>Alkohol</source>
        <extracomment>A question&apos;s short label: alcohol.</extracomment>
        <translation>Алкоголь</translation>
    </message>
    <message>
        <source>Jakie ilości alkoholu spożywasz w tygodniu? (Butelka piwa, lampka wina czy kieliszek wódki)</source>
        <translation>Скільки алкоголю ви випиваєте за тиждень? (Пляшка пива, келих вина чи чарка горілки — одна порція.)</translation>
    </message>
    <message>
        <source>porcji/tydz.</source>
        <extracomment>The unit hint in the alcohol question&apos;s field: drinks a week, abbreviated; short, it follows a field.</extracomment>
        <translation>порц./тиж.</translation>
    </message>
    <message>
        <source>W ogóle</source>
        <extracomment>Alcohol options, drinks a week: none at all (&quot;W ogóle&quot; answers &quot;how much&quot;: not at all), 1 to 2, 3 to 10, more than 10.</extracomment>
        <translation>Зовсім не п’ю</translation>
    </message>
    <message>
        <source>1-2 porcje</source>
        <translation>1–2 порції</translation>
    </message>
    <message>
        <source>3-10 porcji</source>
        <translation>3–10 порцій</translation>
    </message>
    <message>
        <source>Ponad 10</source>
        <translation>Понад 10</translation>
    </message>
    <message>
        <source>Śniadanie</source>
        <extracomment>A question&apos;s short label: breakfast.</extracomment>
        <translation>Сніданок</translation>
    </message>
    <message>
        <source>Jak często jesz pożywne śniadanie? (owoce, płatki, chleb itp.)</source>
        <translation>Як часто ви їсте поживний сніданок? (Фрукти, пластівці, хліб тощо.)</translation>
    </message>
    <message>
        <source>0-2</source>
        <extracomment>The hint of the breakfast and snacks fields: 0 (rarely) to 2 (almost every day).</extracomment>
        <translation>0–2</translation>
    </message>
    <message>
        <source>Prawie codziennie</source>
        <extracomment>Breakfast options: almost every day, sometimes, rarely or never.</extracomment>
        <translation>Майже щодня</translation>
    </message>
    <message>
        <source>Przekąski</source>
        <extracomment>A question&apos;s short label: snacks between meals.</extracomment>
        <translation>Перекуси</translation>
    </message>
    <message>
        <source>Jak często jesz przekąski między posiłkami?</source>
        <translation>Як часто ви перекушуєте між прийомами їжі?</translation>
    </message>
    <message>
        <source>Raz na jakiś czas</source>
        <translation>Час від часу</translation>
    </message>
    <message>
        <source>x</source>
        <comment>given up</comment>
        <extracomment>The one letter typed into the smoking field for &quot;I have given up&quot; (the hint shows it): x, or the letter of the language&apos;s own alphabet that looks like it.</extracomment>
        <translation>х</translation>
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
        <translation>обов’язкове поле</translation>
    </message>
    <message>
        <source>%1: kody odpowiedzi</source>
        <translation>%1: коди відповідей</translation>
    </message>
    <message>
        <source>%1 Wpisz kod odpowiedzi %2, pole wymagane</source>
        <translation>%1 Введіть код відповіді %2, обов’язкове поле</translation>
    </message>
    <message>
        <source>%1 Wpisz: %2, pole wymagane</source>
        <translation>%1 Введіть: %2, обов’язкове поле</translation>
    </message>
</context>
<context>
    <name>zelvar::RestartQuestion</name>
    <message>
        <source>Zacząć od nowa? Twoje odpowiedzi znikną.</source>
        <translation>Почати спочатку? Ваші відповіді буде видалено.</translation>
    </message>
    <message>
        <source>Tak, od nowa</source>
        <translation>Так, почати спочатку</translation>
    </message>
    <message>
        <source>Nie</source>
        <translation>Ні</translation>
    </message>
</context>
<context>
    <name>zelvar::ResultCard</name>
    <message>
        <source>Wiek Twojego zdrowia</source>
        <translation>Вік вашого здоров’я</translation>
    </message>
    <message>
        <source>Zelvar — wiek Twojego zdrowia</source>
        <translation>Zelvar — вік вашого здоров’я</translation>
    </message>
    <message>
        <source>zelvar-wynik.pdf</source>
        <extracomment>The file name offered when the card is saved as a PDF: no spaces, no letters beyond ASCII.</extracomment>
        <translation>zelvar-rezultat.pdf</translation>
    </message>
    <message>
        <source>Zelvar — wynik</source>
        <extracomment>The print job&apos;s name, as the printer&apos;s queue shows it.</extracomment>
        <translation>Zelvar — результат</translation>
    </message>
    <message>
        <source>Wiek zdrowia: %1</source>
        <extracomment>On the phone, kept short for the code: the age of the visitor&apos;s health.</extracomment>
        <translation>Вік здоров’я: %1</translation>
    </message>
    <message>
        <source>Możliwy wiek zdrowia: %1</source>
        <extracomment>On the phone, kept short: the age of health the visitor could have.</extracomment>
        <translation>Можливий вік здоров’я: %1</translation>
    </message>
    <message>
        <source>Twój wiek: %1</source>
        <extracomment>On the phone, kept short: the visitor&apos;s age as typed.</extracomment>
        <translation>Ваш вік: %1</translation>
    </message>
    <message>
        <source>Dobre nawyki: %1 z %2</source>
        <extracomment>On the phone, kept short: good health practices, %1 of %2.</extracomment>
        <translation>Корисних звичок: %1 з %2</translation>
    </message>
    <message>
        <source>Do poprawy: %1</source>
        <extracomment>On the phone, kept short: the practices to improve, by name (Weight, Sleep, …).</extracomment>
        <translation>Покращити: %1</translation>
    </message>
    <message>
        <source>Lata życia: %1 (możliwe %2)</source>
        <extracomment>On the phone, kept short: years of life added or taken away now (%1), and what could be (%2); the figures carry a decimal comma in some languages, so no comma between them.</extracomment>
        <translation>Роки життя: %1 (можна досягти %2)</translation>
    </message>
</context>
<context>
    <name>zelvar::ResultPanel</name>
    <message>
        <source>Wynik</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>Uzupełnij pola oznaczone gwiazdką, żeby zobaczyć wynik</source>
        <translation>Заповніть поля, позначені зірочкою, щоб побачити результат</translation>
    </message>
    <message>
        <source>Sprawdź wpisane dane</source>
        <translation>Перевірте введені дані</translation>
    </message>
    <message>
        <source>Błąd serwera</source>
        <translation>Помилка сервера</translation>
    </message>
    <message>
        <source>Obliczam wynik…</source>
        <translation>Обчислення результату…</translation>
    </message>
    <message>
        <source>Nie udało się pobrać wyniku</source>
        <translation>Не вдалося отримати результат</translation>
    </message>
</context>
<context>
    <name>zelvar::ResultStep</name>
    <message>
        <source>Zakończ</source>
        <translation>Завершити</translation>
    </message>
</context>
<context>
    <name>zelvar::ResultTexts</name>
    <message>
        <source>Zadbaj o prawidłową wagę ciała</source>
        <translation>Подбайте про здорову вагу тіла</translation>
    </message>
    <message>
        <source>Prawidłowa waga</source>
        <translation>Здорова вага</translation>
    </message>
    <message>
        <source>Wysypiaj się (7–8 godzin)</source>
        <translation>Висипайтеся (7–8 годин)</translation>
    </message>
    <message>
        <source>Wystarczająca ilość snu</source>
        <translation>Достатньо сну</translation>
    </message>
    <message>
        <source>Wprowadź regularny ruch</source>
        <translation>Регулярно рухайтеся</translation>
    </message>
    <message>
        <source>Regularny ruch</source>
        <translation>Фізична активність</translation>
    </message>
    <message>
        <source>Rzuć palenie</source>
        <extracomment>Advice to a smoker; then a good habit: the visitor does not smoke (never did, or has given up).</extracomment>
        <translation>Киньте курити</translation>
    </message>
    <message>
        <source>Niepalenie tytoniu</source>
        <translation>Ви не курите</translation>
    </message>
    <message>
        <source>Ogranicz alkohol</source>
        <translation>Обмежте алкоголь</translation>
    </message>
    <message>
        <source>Brak/minimalny alkohol</source>
        <translation>Мало алкоголю або зовсім без нього</translation>
    </message>
    <message>
        <source>Jedz codziennie pożywne śniadanie</source>
        <translation>Щодня їжте поживний сніданок</translation>
    </message>
    <message>
        <source>Pożywne śniadanie codziennie</source>
        <translation>Поживний сніданок щодня</translation>
    </message>
    <message>
        <source>Ogranicz przekąski między posiłkami</source>
        <translation>Обмежте перекуси між прийомами їжі</translation>
    </message>
    <message>
        <source>Brak przekąsek między posiłkami</source>
        <translation>Без перекусів між прийомами їжі</translation>
    </message>
    <message>
        <source>Ilość Twoich dobrych nawyków</source>
        <extracomment>A result tile&apos;s caption: how many of the seven health practices the visitor follows.</extracomment>
        <translation>Ваші корисні звички</translation>
    </message>
    <message>
        <source>dotyczących zdrowia</source>
        <extracomment>The tile&apos;s explanation, read alone (a tooltip, a tap, a screen reader): a whole sentence in the translation, though the Polish goes on from the caption.</extracomment>
        <translation>Скільки із семи правил здоров’я ви вже виконуєте.</translation>
    </message>
    <message>
        <source>Twój wiek</source>
        <extracomment>A result tile&apos;s caption: the visitor&apos;s age in years.</extracomment>
        <translation>Ваш вік</translation>
    </message>
    <message>
        <source>wynikający z aktu urodzenia</source>
        <extracomment>The tile&apos;s explanation, read alone: a whole sentence in the translation.</extracomment>
        <translation>Ваш вік за датою народження.</translation>
    </message>
    <message>
        <source>Wiek Twojego zdrowia</source>
        <extracomment>The main result&apos;s caption: the age of the visitor&apos;s health.</extracomment>
        <translation>Вік вашого здоров’я</translation>
    </message>
    <message>
        <source>wynikający z nawyków składających się na styl życia</source>
        <extracomment>The tile&apos;s explanation, read alone: a whole sentence in the translation.</extracomment>
        <translation>Скільки років вашому здоров’ю з огляду на звички, з яких складається ваш спосіб життя.</translation>
    </message>
    <message>
        <source>Potencjalny wiek Twojego zdrowia</source>
        <extracomment>A result tile&apos;s caption: the age the visitor&apos;s health could have.</extracomment>
        <translation>Можливий вік вашого здоров’я</translation>
    </message>
    <message>
        <source>jeżeli wprowadziłbyś w życie wszystkie siedem zasad</source>
        <extracomment>The tile&apos;s explanation, read alone: a whole sentence in the translation.</extracomment>
        <translation>Яким міг би бути вік вашого здоров’я, якби ви дотримувалися всіх семи правил.</translation>
    </message>
    <message>
        <source>Dodatkowe lata życia</source>
        <translation>Додаткові роки життя</translation>
    </message>
    <message>
        <source>Ilość lat o jakie Twoje życie będzie przedłużone lub skrócone w porównaniu ze średnią</source>
        <translation>Кількість років, на яку ваше життя буде довшим або коротшим, ніж у середньому</translation>
    </message>
    <message>
        <source>Potencjalnie dodatkowe lata życia</source>
        <translation>Можливі додаткові роки життя</translation>
    </message>
    <message>
        <source>Liczba lat o które Twoje życie mogłoby być przedłużone jeżeli praktykowałbyś wszystkie siedem zasad.</source>
        <translation>Кількість років, на яку ваше життя могло б подовжитися, якби ви дотримувалися всіх семи правил.</translation>
    </message>
    <message>
        <source>Już robisz dobrze:</source>
        <translation>Що ви вже робите правильно:</translation>
    </message>
    <message>
        <source>Do poprawy:</source>
        <translation>Що покращити:</translation>
    </message>
</context>
<context>
    <name>zelvar::ServiceLink</name>
    <message>
        <source>Usługa obliczeniowa</source>
        <translation>Служба обчислення</translation>
    </message>
    <message>
        <source>Usługa statystyk</source>
        <translation>Служба статистики</translation>
    </message>
    <message>
        <source>sprawdzam połączenie…</source>
        <translation>перевіряю з’єднання…</translation>
    </message>
    <message>
        <source>odpowiada</source>
        <translation>відповідає</translation>
    </message>
    <message>
        <source>nie odpowiada (brak połączenia)</source>
        <translation>не відповідає (немає з’єднання)</translation>
    </message>
    <message>
        <source>nie odpowiada: certyfikat usługi odrzucony (zob. --server-ca)</source>
        <translation>не відповідає: сертифікат служби відхилено (див. --server-ca)</translation>
    </message>
    <message>
        <source>nie odpowiada: usługa nie zna tokenu stoiska</source>
        <translation>не відповідає: служба не знає токена стенда</translation>
    </message>
    <message>
        <source>odpowiada błędem %1</source>
        <translation>відповідає помилкою %1</translation>
    </message>
</context>
<context>
    <name>zelvar::SettingsScreen</name>
    <message>
        <source>Standardowy</source>
        <translation>Стандартний</translation>
    </message>
    <message>
        <source>Tylko opcje do kliknięcia (radio). Najprostszy widok.</source>
        <translation>Лише варіанти для натискання (перемикачі). Найпростіший вигляд.</translation>
    </message>
    <message>
        <source>Z kalkulatorami</source>
        <translation>З калькуляторами</translation>
    </message>
    <message>
        <source>Opcje do kliknięcia + pole liczbowe — wpisujesz wartość i opcja zaznaczy się sama.</source>
        <translation>Варіанти для натискання + числове поле — введіть значення, і варіант позначиться сам.</translation>
    </message>
    <message>
        <source>Klasyczny</source>
        <translation>Класичний</translation>
    </message>
    <message>
        <source>Jak w oryginalnej apce: tylko pole tekstowe na każdą odpowiedź.</source>
        <translation>Як в оригінальному застосунку: лише текстове поле для кожної відповіді.</translation>
    </message>
    <message>
        <source>Tryb wyświetlania</source>
        <translation>Режим відображення</translation>
    </message>
</context>
<context>
    <name>zelvar::SexLetters</name>
    <message>
        <source>M</source>
        <comment>a man</comment>
        <extracomment>The one letter typed for a man in the sex field: the first of the language&apos;s word for man.</extracomment>
        <translation>Ч</translation>
    </message>
    <message>
        <source>K</source>
        <comment>a woman</comment>
        <extracomment>The one letter typed for a woman in the sex field: the first of the language&apos;s word for woman.</extracomment>
        <translation>Ж</translation>
    </message>
</context>
<context>
    <name>zelvar::SexRow</name>
    <message>
        <source>Płeć</source>
        <translation>Стать</translation>
    </message>
    <message>
        <source>pole wymagane</source>
        <translation>обов’язкове поле</translation>
    </message>
    <message>
        <source>Kobieta</source>
        <translation>Жінка</translation>
    </message>
    <message>
        <source>Mężczyzna</source>
        <translation>Чоловік</translation>
    </message>
    <message>
        <source>litera %1 (mężczyzna) albo %2 (kobieta), pole wymagane</source>
        <extracomment>What a screen reader says of the sex field in the classic mode: %1 is the letter for a man, %2 for a woman.</extracomment>
        <translation>літера %1 (чоловік) або %2 (жінка), обов’язкове поле</translation>
    </message>
</context>
<context>
    <name>zelvar::SpeechGuide</name>
    <message>
        <source>Tu jest wynik. Stuknij dwukrotnie albo naciśnij Enter, aby go wysłuchać.</source>
        <extracomment>Said of the result, touched before the visitor asked to hear it.</extracomment>
        <translation>Тут ваш результат. Торкніться двічі або натисніть Enter, щоб його прослухати.</translation>
    </message>
    <message numerus="yes">
        <source>%n kilogramów</source>
        <comment>a whole weight said aloud</comment>
        <extracomment>A weight said aloud: %n kilograms, in the form the number takes.</extracomment>
        <translation>
            <numerusform>%n кілограм</numerusform>
            <numerusform>%n кілограми</numerusform>
            <numerusform>%n кілограмів</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 kilograma</source>
        <translation>%1 кілограма</translation>
    </message>
    <message numerus="yes">
        <source>%n centymetrów</source>
        <comment>a whole height said aloud</comment>
        <translation>
            <numerusform>%n сантиметр</numerusform>
            <numerusform>%n сантиметри</numerusform>
            <numerusform>%n сантиметрів</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 centymetra</source>
        <translation>%1 сантиметра</translation>
    </message>
    <message numerus="yes">
        <source>%n procent</source>
        <comment>a body-fat reading said aloud</comment>
        <translation>
            <numerusform>%n відсоток</numerusform>
            <numerusform>%n відсотки</numerusform>
            <numerusform>%n відсотків</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 procent</source>
        <translation>%1 відсотка</translation>
    </message>
    <message>
        <source>Na karcie:</source>
        <translation>На картці:</translation>
    </message>
    <message>
        <source>Dotykaj ekranu jednym palcem, a usłyszysz, co jest pod nim; stuknij dwukrotnie w dowolnym miejscu, aby to wybrać. F1 to pomoc.</source>
        <translation>Торкайтеся екрана одним пальцем, щоб почути, що під ним; торкніться двічі будь-де, щоб це вибрати. F1 — довідка.</translation>
    </message>
    <message>
        <source>Wynik jest gotowy. Przeczytam go na głos: jeśli ktoś obok mógłby go usłyszeć, załóż słuchawki. Stuknij dwukrotnie albo naciśnij Enter, aby go wysłuchać.</source>
        <translation>Результат готовий. Я прочитаю його вголос: якщо хтось поруч може почути, надягніть навушники. Торкніться двічі або натисніть Enter, щоб прослухати.</translation>
    </message>
    <message>
        <source>Mowa wyłączona.</source>
        <translation>Читання вголос вимкнено.</translation>
    </message>
    <message>
        <source>Wybrano: %1.</source>
        <extracomment>Said when an answer is chosen, before the next step: &quot;Chosen: 7–8 hours.&quot;</extracomment>
        <translation>Вибрано: %1.</translation>
    </message>
    <message>
        <source>Kod zawiera:</source>
        <translation>Код містить:</translation>
    </message>
    <message>
        <source>Aby go zamknąć, stuknij dwukrotnie przycisk Zamknij.</source>
        <translation>Щоб закрити його, торкніться двічі кнопки «Закрити».</translation>
    </message>
    <message>
        <source>Usunięto. Pole jest puste.</source>
        <extracomment>Said after a character was deleted: what the field holds now.</extracomment>
        <translation>Видалено. Поле порожнє.</translation>
    </message>
    <message>
        <source>Usunięto. Zostało: %1</source>
        <translation>Видалено. Залишилося: %1</translation>
    </message>
    <message>
        <source>Jesteś tu: %1.</source>
        <translation>Ви тут: %1.</translation>
    </message>
    <message>
        <source>Wynik.</source>
        <translation>Результат.</translation>
    </message>
    <message>
        <source>Głośniej.</source>
        <translation>Гучніше.</translation>
    </message>
    <message>
        <source>Ciszej.</source>
        <translation>Тихіше.</translation>
    </message>
    <message>
        <source>Najgłośniej.</source>
        <translation>Найгучніше.</translation>
    </message>
    <message>
        <source>Najciszej.</source>
        <translation>Найтихіше.</translation>
    </message>
    <message numerus="yes">
        <source>%n lat</source>
        <comment>an age said aloud</comment>
        <extracomment>Years said aloud with a decimal fraction: &quot;2,1 roku&quot;, &quot;2.1 years&quot;.</extracomment>
        <translation>
            <numerusform>%n рік</numerusform>
            <numerusform>%n роки</numerusform>
            <numerusform>%n років</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n odpowiedzi. Pierwsza: %1</source>
        <extracomment>How many answers a question has, and the first of them: &quot;4 answers. The first: …&quot;.</extracomment>
        <translation>
            <numerusform>%n відповідь. Перша: %1</numerusform>
            <numerusform>%n відповіді. Перша: %1</numerusform>
            <numerusform>%n відповідей. Перша: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Wpisuj na klawiaturze u dołu ekranu.</source>
        <translation>Набирайте на клавішах унизу екрана.</translation>
    </message>
    <message>
        <source>Teraz możesz zabrać wynik na telefon, wydrukować go albo zakończyć.</source>
        <translation>Тепер ви можете зберегти результат на телефон, надрукувати його або завершити.</translation>
    </message>
    <message numerus="yes">
        <source>%n sekund</source>
        <comment>seconds said aloud, after &apos;in&apos;</comment>
        <extracomment>Seconds said aloud, after &quot;in&quot; (&quot;za 10 sekund&quot;, &quot;in 10 seconds&quot;): the form &quot;za&quot; takes.</extracomment>
        <translation>
            <numerusform>%n секунду</numerusform>
            <numerusform>%n секунди</numerusform>
            <numerusform>%n секунд</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 sekundy</source>
        <translation>%1 секунди</translation>
    </message>
    <message>
        <source>%1 roku</source>
        <translation>%1 року</translation>
    </message>
    <message>
        <source>Mowa włączona.</source>
        <translation>Читання вголос увімкнено.</translation>
    </message>
    <message>
        <source>Wyłączyć czytanie? Naciśnij Enter jeszcze raz</source>
        <extracomment>Said when &quot;Wyłącz czytanie&quot; is pressed on a step by keys: pressed again, speech ends.</extracomment>
        <translation>Вимкнути читання вголос? Натисніть Enter ще раз</translation>
    </message>
    <message>
        <source>Wyłączyć czytanie? Stuknij dwukrotnie jeszcze raz</source>
        <translation>Вимкнути читання вголос? Торкніться двічі ще раз</translation>
    </message>
    <message>
        <source>Aby znów ją włączyć, przytrzymaj palec na ekranie przez 3 sekundy albo naciśnij F1.</source>
        <translation>Щоб знову ввімкнути його, утримуйте палець на екрані 3 секунди або натисніть F1.</translation>
    </message>
    <message>
        <source>Mówię po polsku. Naciskaj Tab, aż usłyszysz „Polski”, a potem Enter.</source>
        <extracomment>Said on the start screen in each language, in its own voice, to a visitor who pressed a key: how to choose this language (its button is named in the language itself: &quot;English&quot;).</extracomment>
        <translation>Я говорю українською. Натискайте Tab, доки не почуєте «Українська», а потім Enter.</translation>
    </message>
    <message>
        <source>Mówię po polsku. Dotknij przycisku Polski i stuknij dwukrotnie.</source>
        <extracomment>Said on the start screen in each language, in its own voice, to a visitor who held a finger on the screen: how to choose this language (its button is named in the language itself).</extracomment>
        <translation>Я говорю українською. Торкніться кнопки «Українська» і торкніться двічі.</translation>
    </message>
    <message>
        <source>Tab i strzałki przenoszą między elementami, Enter wybiera. F1 to pomoc.</source>
        <translation>Tab і стрілки — перехід, Enter — вибір. F1 — довідка.</translation>
    </message>
    <message>
        <source>Jesteś przy pytaniu: %1</source>
        <extracomment>F1 over a question on the screen (&quot;Zacząć od nowa?&quot;): what it asks.</extracomment>
        <translation>Ви біля запитання: %1</translation>
    </message>
    <message>
        <source>Do wyboru: %1.</source>
        <extracomment>F1 over a question on the screen: its answers, by name.</extracomment>
        <translation>На вибір: %1.</translation>
    </message>
    <message>
        <source>Jesteś na ekranie startowym. Wybierz język, aby zacząć.</source>
        <translation>Ви на початковому екрані. Виберіть мову, щоб почати.</translation>
    </message>
    <message>
        <source>Teraz: %1.</source>
        <extracomment>F1: the control the visitor is on, which Enter or a double tap presses.</extracomment>
        <translation>Зараз: %1.</translation>
    </message>
    <message>
        <source>Wpisz wiek, wybierz płeć, wpisz wagę i wzrost; tkanka tłuszczowa i imię nie są wymagane. Potem wybierz Dalej.</source>
        <translation>Введіть вік, виберіть стать, введіть вагу та зріст; відсоток жиру та ім’я необов’язкові. Потім виберіть «Далі».</translation>
    </message>
    <message>
        <source>Wybierz jedną odpowiedź: po wyborze przejdziesz do następnego kroku. Wstecz wraca do poprzedniego.</source>
        <translation>Виберіть одну відповідь: після вибору ви перейдете до наступного кроку. «Назад» повертає до попереднього.</translation>
    </message>
    <message>
        <source>Tu jest wynik. Aby go wysłuchać, naciśnij Enter albo stuknij dwukrotnie, zanim wybierzesz coś innego. Potem możesz zabrać wynik na telefon, wydrukować go, jeśli stoisko ma drukarkę, albo wybrać Zakończ. Wstecz wraca do pytań, Zacznij od nowa usuwa odpowiedzi.</source>
        <translation>Тут ваш результат. Щоб прослухати його, натисніть Enter або торкніться двічі, перш ніж вибрати щось інше. Потім можна зберегти результат на телефон, надрукувати його, якщо стенд має принтер, або вибрати «Завершити». «Назад» повертає до запитань, «Почати спочатку» видаляє відповіді.</translation>
    </message>
    <message>
        <source>Na klawiaturze: Tab i strzałki przenoszą między elementami, Enter wybiera, F1 powtarza tę pomoc, F2 powtarza ostatnie słowa, plus i minus zmieniają głośność, a Escape przerywa czytanie. Na klawiaturze numerycznej gwiazdka to pomoc, a ukośnik powtarza.</source>
        <extracomment>F1: how to move by keys, every key named.</extracomment>
        <translation>На клавіатурі: Tab і стрілки — перехід між елементами, Enter — вибір, F1 повторює цю довідку, F2 повторює останні слова, плюс і мінус змінюють гучність, а Escape перериває читання. На цифровій клавіатурі зірочка — довідка, а скісна риска повторює.</translation>
    </message>
    <message>
        <source>Dotykaj ekranu jednym palcem, a usłyszysz, co jest pod nim. Stuknij dwukrotnie w dowolnym miejscu, aby wybrać to, co słychać. Przesuń palcem w prawo albo w lewo, aby przejść dalej albo wrócić.</source>
        <translation>Торкайтеся екрана одним пальцем, щоб почути, що під ним. Торкніться двічі будь-де, щоб вибрати те, що чуєте. Проведіть пальцем праворуч або ліворуч, щоб перейти далі або повернутися.</translation>
    </message>
</context>
<context>
    <name>zelvar::SpokenText</name>
    <message>
        <source>Tkanka tłuszczowa</source>
        <extracomment>Said for the body-fat field&apos;s short label &quot;Tk. tłuszczowa&quot;: the abbreviation in full.</extracomment>
        <translation>Відсоток жиру</translation>
    </message>
    <message>
        <source>od 1 do 2 porcji</source>
        <extracomment>Said for the alcohol answer &quot;1-2 porcje&quot;: a range in words.</extracomment>
        <translation>від 1 до 2 порцій</translation>
    </message>
    <message>
        <source>od 3 do 10 porcji</source>
        <extracomment>Said for the alcohol answer &quot;3-10 porcji&quot;: a range in words.</extracomment>
        <translation>від 3 до 10 порцій</translation>
    </message>
    <message>
        <source>razy w tygodniu</source>
        <extracomment>Said for the unit hint &quot;razy/tydz.&quot;: times a week, in full.</extracomment>
        <translation>разів на тиждень</translation>
    </message>
    <message>
        <source>porcji w tygodniu</source>
        <extracomment>Said for the unit hint &quot;porcji/tydz.&quot;: drinks a week, in full.</extracomment>
        <translation>порцій на тиждень</translation>
    </message>
    <message>
        <source>godzin</source>
        <extracomment>Said for the unit hint &quot;godz.&quot;: hours, in full.</extracomment>
        <translation>годин</translation>
    </message>
    <message>
        <source>Jak często jesz pożywne śniadanie? Na przykład owoce, płatki albo chleb.</source>
        <extracomment>Said for the breakfast question&apos;s &quot;(owoce, płatki, chleb itp.)&quot;: the examples without the abbreviation.</extracomment>
        <translation>Як часто ви їсте поживний сніданок? Наприклад, фрукти, пластівці або хліб.</translation>
    </message>
    <message>
        <source>w kilogramach</source>
        <extracomment>Said of the weight field&apos;s unit: the weight is in kilograms.</extracomment>
        <translation>у кілограмах</translation>
    </message>
    <message>
        <source>w centymetrach</source>
        <extracomment>Said of the height field&apos;s unit.</extracomment>
        <translation>у сантиметрах</translation>
    </message>
    <message>
        <source>w procentach</source>
        <extracomment>Said of the body-fat field&apos;s unit.</extracomment>
        <translation>у відсотках</translation>
    </message>
    <message>
        <source>w latach</source>
        <extracomment>Said of the age field&apos;s unit: the age is in years.</extracomment>
        <translation>у роках</translation>
    </message>
    <message>
        <source>lub</source>
        <extracomment>Said between two words the screen parts with a slash (&quot;Brak/minimalny&quot;): or.</extracomment>
        <translation>або</translation>
    </message>
    <message>
        <source>minus</source>
        <extracomment>A figure&apos;s sign said as a word: &quot;minus 2,1 roku&quot;.</extracomment>
        <translation>мінус</translation>
    </message>
    <message>
        <source>plus</source>
        <extracomment>A figure&apos;s sign said as a word: &quot;plus 6,2 roku&quot;.</extracomment>
        <translation>плюс</translation>
    </message>
    <message>
        <source>%1 z %2</source>
        <extracomment>A part of a whole said aloud, where the screen shows &quot;5 / 7&quot;: &quot;5 of 7&quot;.</extracomment>
        <translation>%1 із %2</translation>
    </message>
    <message>
        <source>%1 lub mniej</source>
        <extracomment>&quot;≤5&quot; said aloud: five or fewer.</extracomment>
        <translation>%1 або менше</translation>
    </message>
    <message>
        <source>%1 lub więcej</source>
        <extracomment>&quot;≥9&quot; said aloud: nine or more.</extracomment>
        <translation>%1 або більше</translation>
    </message>
    <message>
        <source>od %1 do %2</source>
        <extracomment>A range said aloud, where the screen shows &quot;7–8&quot;: &quot;from 7 to 8&quot; (&quot;7 to 8 hours&quot;).</extracomment>
        <translation>від %1 до %2</translation>
    </message>
    <message>
        <source>zapytań na sekundę</source>
        <extracomment>A service&apos;s rate limit said aloud, where the screen shows &quot;req/s&quot;: requests a second.</extracomment>
        <translation>запитів на секунду</translation>
    </message>
</context>
<context>
    <name>zelvar::StaffDialog</name>
    <message>
        <source>Zakończ</source>
        <translation>Вийти</translation>
    </message>
    <message>
        <source>Kod obsługi</source>
        <translation>Код персоналу</translation>
    </message>
    <message>
        <source>Zakończyć tryb stoiska?</source>
        <translation>Вийти з режиму стенда?</translation>
    </message>
    <message>
        <source>Usuń ostatnią cyfrę</source>
        <translation>Видалити останню цифру</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Nieprawidłowy kod.</source>
        <translation>Неправильний код.</translation>
    </message>
    <message>
        <source>Zbyt wiele prób. Spróbuj ponownie później.</source>
        <translation>Забагато спроб. Спробуйте пізніше.</translation>
    </message>
    <message>
        <source>Statystyki</source>
        <translation>Статистика</translation>
    </message>
</context>
<context>
    <name>zelvar::StandFlow</name>
    <message>
        <source>Wstecz</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Zacznij od nowa</source>
        <translation>Почати спочатку</translation>
    </message>
    <message>
        <source>Dalej</source>
        <translation>Далі</translation>
    </message>
    <message>
        <source>Dziękujemy! Do zobaczenia.</source>
        <translation>Дякуємо! До зустрічі.</translation>
    </message>
    <message>
        <source>Popraw zaznaczone pole.</source>
        <translation>Виправте позначене поле.</translation>
    </message>
    <message>
        <source>Wybierz odpowiedź.</source>
        <translation>Виберіть відповідь.</translation>
    </message>
    <message>
        <source>Krok %1 z %2</source>
        <translation>Крок %1 з %2</translation>
    </message>
    <message>
        <source>Uzupełnij pola: %1</source>
        <translation>Ще потрібно заповнити: %1</translation>
    </message>
    <message>
        <source>Czytanie na głos jest włączone</source>
        <extracomment>Shown while the stand reads itself aloud.</extracomment>
        <translation>Читання вголос увімкнено</translation>
    </message>
    <message>
        <source>Wyłącz czytanie</source>
        <translation>Вимкнути читання</translation>
    </message>
    <message>
        <source>Duży tekst i mocny kontrast włączone.</source>
        <translation>Великий текст і високий контраст увімкнено.</translation>
    </message>
    <message>
        <source>Duży tekst i mocny kontrast wyłączone.</source>
        <translation>Великий текст і високий контраст вимкнено.</translation>
    </message>
    <message>
        <source>Popraw: %1.</source>
        <extracomment>What keeps the first step from going on: the fields whose values are out of range.</extracomment>
        <translation>Виправте: %1.</translation>
    </message>
</context>
<context>
    <name>zelvar::StartPage</name>
    <message>
        <source>Odpowiedz na kilka pytań o siebie i swoje nawyki, a zobaczysz, ile lat ma Twoje zdrowie i co może je odmłodzić. Wybierz język, aby zacząć.</source>
        <translation>Дайте відповідь на кілька запитань про себе та свої звички — і побачите, скільки років вашому здоров’ю і що може його омолодити. Виберіть мову, щоб почати.</translation>
    </message>
    <message>
        <source>Czytaj na głos</source>
        <extracomment>The start screen&apos;s button that makes the stand read itself aloud.</extracomment>
        <translation>Читати вголос</translation>
    </message>
    <message>
        <source>Duży tekst</source>
        <extracomment>The button that makes every text larger and black on white, for visitors who see little.</extracomment>
        <translation>Великий текст</translation>
    </message>
</context>
<context>
    <name>zelvar::StatsDialog</name>
    <message>
        <source>Statystyki</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Statystyki — dzisiaj</source>
        <translation>Статистика — сьогодні</translation>
    </message>
    <message>
        <source>Zaczęli</source>
        <translation>Почали</translation>
    </message>
    <message>
        <source>Doszli do kroku</source>
        <translation>Дійшли до кроку</translation>
    </message>
    <message>
        <source>Ukończyli</source>
        <translation>Завершили</translation>
    </message>
    <message>
        <source>Wynik na telefon</source>
        <translation>Результат на телефон</translation>
    </message>
    <message>
        <source>Wydruki</source>
        <translation>Друк</translation>
    </message>
    <message>
        <source>Odeszli bez zakończenia</source>
        <translation>Пішли, не завершивши</translation>
    </message>
    <message>
        <source>Wiek zdrowia minus wiek</source>
        <translation>Вік здоров’я мінус вік</translation>
    </message>
    <message>
        <source>Do poprawy</source>
        <translation>Що покращити</translation>
    </message>
    <message>
        <source>Czeka na wysłanie</source>
        <translation>Чекає на відправлення</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Zachowane do następnej paczki</source>
        <extracomment>The number of visitors whose counts wait on the stand for the next batch.</extracomment>
        <translation>Збережено до наступного пакета</translation>
    </message>
</context>
<context>
    <name>zelvar::StatsPage</name>
    <message>
        <source>Zelvar — statystyki stoisk</source>
        <translation>Zelvar — статистика стендів</translation>
    </message>
    <message>
        <source>Język strony</source>
        <extracomment>The label of the links to the page in each language.</extracomment>
        <translation>Мова сторінки</translation>
    </message>
    <message>
        <source>Hasło</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Zaloguj</source>
        <translation>Увійти</translation>
    </message>
    <message>
        <source>Wyloguj</source>
        <translation>Вийти</translation>
    </message>
    <message>
        <source>Od dnia</source>
        <extracomment>The first day of the range shown.</extracomment>
        <translation>Від</translation>
    </message>
    <message>
        <source>Do dnia</source>
        <extracomment>The last day of the range shown.</extracomment>
        <translation>До</translation>
    </message>
    <message>
        <source>Stoisko</source>
        <translation>Стенд</translation>
    </message>
    <message>
        <source>Wszystkie stoiska</source>
        <translation>Усі стенди</translation>
    </message>
    <message>
        <source>Pokaż</source>
        <translation>Показати</translation>
    </message>
    <message>
        <source>Pobierz CSV</source>
        <translation>Завантажити CSV</translation>
    </message>
    <message>
        <source>Brak danych z tych dni.</source>
        <translation>Немає даних за ці дні.</translation>
    </message>
    <message>
        <source>Zakres skrócono do %1 dni.</source>
        <extracomment>Shown when the range asked for was longer than the page shows; %1 is the number of days.</extracomment>
        <translation>Діапазон скорочено до %1 днів.</translation>
    </message>
    <message>
        <source>Podsumowanie</source>
        <extracomment>The heading over the range&apos;s main figures.</extracomment>
        <translation>Підсумок</translation>
    </message>
    <message>
        <source>Odwiedzający</source>
        <extracomment>Visitors who chose a language and began.</extracomment>
        <translation>Відвідувачі</translation>
    </message>
    <message>
        <source>Ukończyli</source>
        <translation>Завершили</translation>
    </message>
    <message>
        <source>Wynik na telefon</source>
        <translation>Результат на телефон</translation>
    </message>
    <message>
        <source>Wydruki</source>
        <translation>Роздруківки</translation>
    </message>
    <message>
        <source>Odeszli bez zakończenia</source>
        <extracomment>Visitors who began and never reached the end of the questionnaire.</extracomment>
        <translation>Пішли, не завершивши</translation>
    </message>
    <message>
        <source>Dzień po dniu</source>
        <translation>День за днем</translation>
    </message>
    <message>
        <source>Dzień</source>
        <translation>День</translation>
    </message>
    <message>
        <source>Stoiska obok siebie</source>
        <translation>Стенди поруч</translation>
    </message>
    <message>
        <source>Najczęściej do poprawy</source>
        <translation>Найчастіше покращити</translation>
    </message>
    <message>
        <source>Odwiedzający w każdej godzinie</source>
        <translation>Відвідувачі щогодини</translation>
    </message>
    <message>
        <source>Godzina</source>
        <translation>Година</translation>
    </message>
    <message>
        <source>Do którego kroku doszli</source>
        <translation>До якого кроку дійшли</translation>
    </message>
    <message>
        <source>Krok</source>
        <translation>Крок</translation>
    </message>
    <message>
        <source>O Tobie</source>
        <extracomment>The first step of the questionnaire: age, sex, weight, height.</extracomment>
        <translation>Про вас</translation>
    </message>
    <message>
        <source>Wynik</source>
        <extracomment>The questionnaire&apos;s last step.</extracomment>
        <translation>Результат</translation>
    </message>
    <message>
        <source>Języki</source>
        <translation>Мови</translation>
    </message>
    <message>
        <source>Język</source>
        <translation>Мова</translation>
    </message>
    <message>
        <source>Wiek zdrowia minus wiek</source>
        <extracomment>A histogram&apos;s title: how many years the age of health lies above the age (negative: below).</extracomment>
        <translation>Вік здоров’я мінус вік</translation>
    </message>
    <message>
        <source>Lata</source>
        <extracomment>The unit of the bands&apos; axis.</extracomment>
        <translation>Роки</translation>
    </message>
    <message>
        <source>Odpowiedzi o nawyki</source>
        <translation>Відповіді про звички</translation>
    </message>
    <message>
        <source>Odpowiedź</source>
        <translation>Відповідь</translation>
    </message>
    <message>
        <source>Do poprawy</source>
        <translation>Що покращити</translation>
    </message>
    <message>
        <source>Nawyk</source>
        <translation>Звичка</translation>
    </message>
    <message>
        <source>Razem</source>
        <extracomment>A column of a table: the whole range, every day together.</extracomment>
        <translation>Разом</translation>
    </message>
    <message>
        <source>Liczba</source>
        <extracomment>A column of a table: how many.</extracomment>
        <translation>Кількість</translation>
    </message>
    <message>
        <source>% rozpoczętych</source>
        <extracomment>A column of a table: the share of the visitors who began.</extracomment>
        <translation>% тих, хто почав</translation>
    </message>
    <message>
        <source>% ukończonych</source>
        <extracomment>A column of a table: the share of the visitors who finished.</extracomment>
        <translation>% тих, хто завершив</translation>
    </message>
    <message>
        <source>Stan stoisk teraz</source>
        <translation>Стан стендів зараз</translation>
    </message>
    <message>
        <source>Stan</source>
        <extracomment>A column: the stand&apos;s state (works, silent, fault, token revoked).</extracomment>
        <translation>Стан</translation>
    </message>
    <message>
        <source>Ostatni sygnał</source>
        <extracomment>A column: when the stand last said it is up.</extracomment>
        <translation>Останній сигнал</translation>
    </message>
    <message>
        <source>Ostatnie liczniki</source>
        <extracomment>A column: when the stand&apos;s counts last came.</extracomment>
        <translation>Останні лічильники</translation>
    </message>
    <message>
        <source>Wersja</source>
        <extracomment>A column: the stand&apos;s program version.</extracomment>
        <translation>Версія</translation>
    </message>
    <message>
        <source>Wstrzymane</source>
        <extracomment>A column: visitors counted at the stand but not yet sent (fewer than five, or the period running).</extracomment>
        <translation>Затримані</translation>
    </message>
    <message>
        <source>Usterki</source>
        <extracomment>A column: what is wrong with the stand.</extracomment>
        <translation>Несправності</translation>
    </message>
    <message>
        <source>Działa</source>
        <extracomment>A stand&apos;s state: it beats and reports nothing wrong.</extracomment>
        <translation>Працює</translation>
    </message>
    <message>
        <source>Milczy od %1 min</source>
        <extracomment>A stand&apos;s state: no heartbeat for %1 minutes.</extracomment>
        <translation>Мовчить %1 хв</translation>
    </message>
    <message>
        <source>Nigdy nie dał sygnału</source>
        <extracomment>A stand&apos;s state: it never sent a heartbeat.</extracomment>
        <translation>Ще не надіслав сигналу</translation>
    </message>
    <message>
        <source>Usterka</source>
        <extracomment>A stand&apos;s state: it beats but reports a fault.</extracomment>
        <translation>Несправність</translation>
    </message>
    <message>
        <source>Token unieważniony</source>
        <extracomment>A stand&apos;s state: its token was revoked by the organiser.</extracomment>
        <translation>Токен анульовано</translation>
    </message>
    <message>
        <source>brak dźwięku</source>
        <translation>немає звуку</translation>
    </message>
    <message>
        <source>brak drukarki</source>
        <translation>немає принтера</translation>
    </message>
    <message>
        <source>token odrzucony</source>
        <extracomment>A fault: the service refused the stand&apos;s token.</extracomment>
        <translation>токен відхилено</translation>
    </message>
    <message>
        <source>nie zapisuje pliku liczników</source>
        <extracomment>A fault: the stand cannot write its own file of counts.</extracomment>
        <translation>не записує файл лічильників</translation>
    </message>
    <message>
        <source>ponownie uruchomione: %1</source>
        <extracomment>A fault: the stand&apos;s supervisor restarted it %1 times since the last heartbeat.</extracomment>
        <translation>перезапущено: %1</translation>
    </message>
    <message>
        <source>próbuje unieważnionego tokenu (%1)</source>
        <extracomment>A fault: the stand still tries its revoked token; %1 is when it last did.</extracomment>
        <translation>пробує анульований токен (%1)</translation>
    </message>
    <message>
        <source>Stoisko milczy, gdy nie daje sygnału dłużej niż %1 min. Sygnał nie mówi nic o odwiedzających.</source>
        <extracomment>Under the stands&apos; states; %1 is the number of minutes.</extracomment>
        <translation>Стенд мовчить, коли не надсилає сигналу довше ніж %1 хв. Сигнал нічого не каже про відвідувачів.</translation>
    </message>
    <message>
        <source>Stan stoisk (JSON)</source>
        <extracomment>The link to the stands&apos; states as JSON, for a monitoring tool.</extracomment>
        <translation>Стан стендів (JSON)</translation>
    </message>
    <message>
        <source>Formularz wysłano z innej strony.</source>
        <translation>Форму надіслано з іншого сайту.</translation>
    </message>
    <message>
        <source>Hasło organizatora nie jest ustawione (--stats-password-file).</source>
        <translation>Пароль організатора не встановлено (--stats-password-file).</translation>
    </message>
    <message>
        <source>Za dużo prób; odczekaj chwilę.</source>
        <translation>Забагато спроб; зачекайте трохи.</translation>
    </message>
    <message>
        <source>Nieprawidłowe hasło.</source>
        <translation>Неправильний пароль.</translation>
    </message>
    <message>
        <source>Baza statystyk jest niedostępna; spróbuj później.</source>
        <translation>База статистики недоступна; спробуйте пізніше.</translation>
    </message>
</context>
<context>
    <name>zelvar::TextRow</name>
    <message>
        <source>jednostka: %1</source>
        <extracomment>What a screen reader says after a field&apos;s label: its unit (&quot;kg&quot;, &quot;lata&quot;).</extracomment>
        <translation>одиниця: %1</translation>
    </message>
    <message>
        <source>pole wymagane</source>
        <translation>обов’язкове поле</translation>
    </message>
    <message>
        <source>pole opcjonalne</source>
        <translation>необов’язкове поле</translation>
    </message>
</context>
</TS>
