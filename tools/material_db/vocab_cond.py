"""Conditions of the strength values and the note templates ({0}: the argument)."""

from vocab_short import v

v("n_uses", "Typical uses: {0}", "Tipik kullanım: {0}", "Typische Anwendungen: {0}", "Emplois typiques : {0}",
  "Usos típicos: {0}", "Impieghi tipici: {0}", "Типичное применение: {0}", "Типове застосування: {0}",
  "Tipik tətbiq: {0}", "الاستخدامات النموذجية: {0}", "विशिष्ट उपयोग: {0}", "典型用途：{0}")
v("n_cond", "Strength values: {0}", "Dayanım değerleri: {0}", "Festigkeitswerte: {0}", "Valeurs de résistance : {0}",
  "Valores de resistencia: {0}", "Valori di resistenza: {0}", "Прочностные значения: {0}", "Значення міцності: {0}",
  "Möhkəmlik qiymətləri: {0}", "قيم المتانة: {0}", "सामर्थ्य मान: {0}", "强度值：{0}")
v("n_braze", "Working temperature about {0} °C", "Çalışma sıcaklığı yaklaşık {0} °C", "Arbeitstemperatur etwa {0} °C",
  "Température de travail environ {0} °C", "Temperatura de trabajo aprox. {0} °C", "Temperatura di lavoro circa {0} °C",
  "Рабочая температура пайки около {0} °C", "Робоча температура паяння близько {0} °C", "İş temperaturu təxminən {0} °C",
  "درجة حرارة العمل نحو {0} °C", "कार्य तापमान लगभग {0} °C", "工作温度约 {0} °C")
v("n_cev", "Carbon equivalent CEV ≤ {0}", "Karbon eşdeğeri CEV ≤ {0}", "Kohlenstoffäquivalent CEV ≤ {0}",
  "Carbone équivalent CEV ≤ {0}", "Carbono equivalente CEV ≤ {0}", "Carbonio equivalente CEV ≤ {0}",
  "Углеродный эквивалент CEV ≤ {0}", "Вуглецевий еквівалент CEV ≤ {0}", "Karbon ekvivalenti CEV ≤ {0}",
  "مكافئ الكربون CEV ≤ {0}", "कार्बन तुल्यांक CEV ≤ {0}", "碳当量 CEV ≤ {0}")
v("n_flex", "Flexural strength {0} MPa", "Eğilme dayanımı {0} MPa", "Biegefestigkeit {0} MPa", "Résistance à la flexion {0} MPa",
  "Resistencia a la flexión {0} MPa", "Resistenza a flessione {0} MPa", "Прочность на изгиб {0} МПа",
  "Міцність на згин {0} МПа", "Əyilmə möhkəmliyi {0} MPa", "مقاومة الانحناء {0} MPa", "नमन सामर्थ्य {0} MPa",
  "弯曲强度 {0} MPa")
v("n_fumes", "Do not overheat: toxic fumes above {0} °C", "Aşırı ısıtmayın: {0} °C üzerinde zehirli duman",
  "Nicht überhitzen: giftige Dämpfe über {0} °C", "Ne pas surchauffer : fumées toxiques au-dessus de {0} °C",
  "No sobrecalentar: humos tóxicos por encima de {0} °C", "Non surriscaldare: fumi tossici oltre {0} °C",
  "Не перегревать: токсичные пары выше {0} °C", "Не перегрівати: токсичні пари вище {0} °C",
  "Həddən artıq qızdırmayın: {0} °C-dən yuxarı zəhərli tüstü", "لا تفرط في التسخين: أبخرة سامة فوق {0} °C",
  "अधिक गर्म न करें: {0} °C से ऊपर विषैला धुआँ", "勿过热：{0} °C 以上产生有毒烟气")
v("n_graphite_ox", "Oxidises in air above about {0} °C", "Havada yaklaşık {0} °C üzerinde oksitlenir",
  "Oxidiert an Luft ab etwa {0} °C", "S'oxyde à l'air au-delà d'environ {0} °C", "Se oxida en aire por encima de unos {0} °C",
  "Si ossida in aria oltre circa {0} °C", "Окисляется на воздухе выше примерно {0} °C", "Окиснюється на повітрі вище приблизно {0} °C",
  "Havada təxminən {0} °C-dən yuxarı oksidləşir", "يتأكسد في الهواء فوق نحو {0} °C", "हवा में लगभग {0} °C से ऊपर ऑक्सीकृत होता है",
  "在空气中约 {0} °C 以上氧化")
v("n_hard", "Working hardness {0} HRC", "Çalışma sertliği {0} HRC", "Arbeitshärte {0} HRC", "Dureté d'emploi {0} HRC",
  "Dureza de trabajo {0} HRC", "Durezza d'impiego {0} HRC", "Рабочая твёрдость {0} HRC", "Робоча твердість {0} HRC",
  "İş sərtliyi {0} HRC", "صلادة التشغيل {0} HRC", "कार्य कठोरता {0} HRC", "使用硬度 {0} HRC")
v("n_iacs", "Electrical conductivity {0} % IACS", "Elektrik iletkenliği {0} % IACS", "Elektrische Leitfähigkeit {0} % IACS",
  "Conductivité électrique {0} % IACS", "Conductividad eléctrica {0} % IACS", "Conducibilità elettrica {0} % IACS",
  "Электропроводность {0} % IACS", "Електропровідність {0} % IACS", "Elektrik keçiriciliyi {0} % IACS",
  "الموصلية الكهربائية {0} % IACS", "विद्युत चालकता {0} % IACS", "电导率 {0} % IACS")
v("n_impact", "Impact tested at {0} °C (27 J)", "{0} °C'de darbe testli (27 J)", "Kerbschlag geprüft bei {0} °C (27 J)",
  "Résilience garantie à {0} °C (27 J)", "Ensayo de impacto a {0} °C (27 J)", "Resilienza garantita a {0} °C (27 J)",
  "Испытание на ударный изгиб при {0} °C (27 Дж)", "Випробування на ударний згин при {0} °C (27 Дж)",
  "{0} °C-də zərbə sınağı (27 J)", "مختبر بالصدم عند {0} °C (27 J)", "{0} °C पर प्रभाव परीक्षित (27 J)",
  "{0} °C 冲击试验（27 J）")
v("n_melt", "Melting point {0} °C", "Ergime noktası {0} °C", "Schmelzpunkt {0} °C", "Point de fusion {0} °C",
  "Punto de fusión {0} °C", "Punto di fusione {0} °C", "Температура плавления {0} °C", "Температура плавлення {0} °C",
  "Ərimə nöqtəsi {0} °C", "نقطة الانصهار {0} °C", "गलनांक {0} °C", "熔点 {0} °C")
v("n_oxid", "Scaling-resistant in air up to about {0} °C", "Havada yaklaşık {0} °C'ye kadar tufallanmaya dayanıklı",
  "Zunderbeständig an Luft bis etwa {0} °C", "Résiste à l'oxydation à l'air jusqu'à environ {0} °C",
  "Resistente a la oxidación en aire hasta unos {0} °C", "Resistente all'ossidazione in aria fino a circa {0} °C",
  "Окалиностоек на воздухе до примерно {0} °C", "Окалиностійкий на повітрі до приблизно {0} °C",
  "Havada təxminən {0} °C-yə qədər oksidləşməyə davamlı", "مقاوم للتقشر في الهواء حتى نحو {0} °C",
  "हवा में लगभग {0} °C तक परत बनने से प्रतिरोधी", "空气中抗氧化温度约 {0} °C")
v("n_preheat", "Preheat {0} °C before welding", "Kaynak öncesi {0} °C ön tavlama", "Vorwärmen auf {0} °C vor dem Schweißen",
  "Préchauffer à {0} °C avant soudage", "Precalentar a {0} °C antes de soldar", "Preriscaldare a {0} °C prima della saldatura",
  "Подогрев перед сваркой {0} °C", "Підігрів перед зварюванням {0} °C", "Qaynaqdan əvvəl {0} °C qabaqcadan qızdırma",
  "سخن مسبقاً إلى {0} °C قبل اللحام", "वेल्डिंग से पहले {0} °C पूर्व-तापन", "焊前预热 {0} °C")
v("n_preheat_thick", "Preheat {0} °C for sections over 30 mm or in cold weather",
  "30 mm üzeri kesitlerde veya soğuk havada {0} °C ön tavlama",
  "Vorwärmen auf {0} °C bei Dicken über 30 mm oder bei Kälte",
  "Préchauffer à {0} °C au-delà de 30 mm ou par temps froid",
  "Precalentar a {0} °C en espesores mayores de 30 mm o con frío",
  "Preriscaldare a {0} °C oltre 30 mm di spessore o con clima freddo",
  "Подогрев {0} °C при толщине более 30 мм или на холоде",
  "Підігрів {0} °C при товщині понад 30 мм або в холод",
  "30 mm-dən qalın kəsiklərdə və ya soyuq havada {0} °C qabaqcadan qızdırma",
  "سخن مسبقاً إلى {0} °C للمقاطع فوق 30 mm أو في الطقس البارد",
  "30 mm से मोटे सेक्शन या ठंडे मौसम में {0} °C पूर्व-तापन", "厚度超过 30 mm 或低温环境时预热 {0} °C")
v("n_pren", "Pitting resistance PREN {0}", "Çukurcuk korozyon direnci PREN {0}", "Lochfraßbeständigkeit PREN {0}",
  "Résistance à la piqûre PREN {0}", "Resistencia a picaduras PREN {0}", "Resistenza al pitting PREN {0}",
  "Стойкость к питтингу PREN {0}", "Стійкість до пітингу PREN {0}", "Çuxurlu korroziyaya davamlılıq PREN {0}",
  "مقاومة التنقر PREN {0}", "पिटिंग प्रतिरोध PREN {0}", "耐点蚀当量 PREN {0}")
v("n_pwht", "Post-weld heat treatment {0} °C", "Kaynak sonrası ısıl işlem {0} °C", "Wärmenachbehandlung {0} °C",
  "Traitement thermique après soudage {0} °C", "Tratamiento térmico posterior {0} °C", "Trattamento termico post-saldatura {0} °C",
  "Термообработка после сварки {0} °C", "Термообробка після зварювання {0} °C", "Qaynaqdan sonra termik emal {0} °C",
  "معالجة حرارية بعد اللحام {0} °C", "वेल्ड के बाद ताप उपचार {0} °C", "焊后热处理 {0} °C")
v("n_refr_oxid", "Oxidises quickly in air above about {0} °C: use vacuum or inert gas",
  "Havada yaklaşık {0} °C üzerinde hızla oksitlenir: vakum veya asal gaz kullanın",
  "Oxidiert an Luft oberhalb etwa {0} °C rasch: Vakuum oder Schutzgas verwenden",
  "S'oxyde vite à l'air au-delà d'environ {0} °C : vide ou gaz inerte",
  "Se oxida rápido en aire por encima de unos {0} °C: usar vacío o gas inerte",
  "Si ossida rapidamente in aria oltre circa {0} °C: usare vuoto o gas inerte",
  "Быстро окисляется на воздухе выше примерно {0} °C: применять вакуум или инертный газ",
  "Швидко окиснюється на повітрі вище приблизно {0} °C: застосовувати вакуум або інертний газ",
  "Havada təxminən {0} °C-dən yuxarı sürətlə oksidləşir: vakuum və ya inert qaz istifadə edin",
  "يتأكسد بسرعة في الهواء فوق نحو {0} °C: استخدم الفراغ أو غازاً خاملاً",
  "हवा में लगभग {0} °C से ऊपर तेज़ी से ऑक्सीकृत: निर्वात या अक्रिय गैस उपयोग करें", "空气中约 {0} °C 以上迅速氧化：应在真空或惰性气体中使用")
v("n_tool_weld", "Repair welding: preheat {0} °C, weld hot and temper at once",
  "Onarım kaynağı: {0} °C ön tavlama, sıcakken kaynak ve hemen menevişleme",
  "Reparaturschweißen: auf {0} °C vorwärmen, warm schweißen und sofort anlassen",
  "Soudage de réparation : préchauffer à {0} °C, souder à chaud et revenir aussitôt",
  "Soldadura de reparación: precalentar a {0} °C, soldar en caliente y revenir enseguida",
  "Saldatura di riparazione: preriscaldare a {0} °C, saldare a caldo e rinvenire subito",
  "Ремонтная сварка: подогрев {0} °C, сварка в горячем состоянии и сразу отпуск",
  "Ремонтне зварювання: підігрів {0} °C, зварювання в гарячому стані й одразу відпуск",
  "Təmir qaynağı: {0} °C qabaqcadan qızdırma, isti qaynaq və dərhal tabəvermə",
  "لحام الإصلاح: سخن مسبقاً إلى {0} °C والحم ساخناً ثم مرّن فوراً",
  "मरम्मत वेल्डिंग: {0} °C पूर्व-तापन, गर्म में वेल्ड करें और तुरंत टेम्पर करें", "补焊：预热 {0} °C，趁热焊接并立即回火")
v("n_trs", "Transverse rupture strength {0} MPa", "Eğilme kırılma dayanımı {0} MPa", "Biegebruchfestigkeit {0} MPa",
  "Résistance à la rupture transverse {0} MPa", "Resistencia a la rotura transversal {0} MPa",
  "Resistenza a rottura trasversale {0} MPa", "Предел прочности при изгибе {0} МПа", "Межа міцності на згин {0} МПа",
  "Əyilmədə qırılma möhkəmliyi {0} MPa", "مقاومة الكسر العرضي {0} MPa", "अनुप्रस्थ विभंग सामर्थ्य {0} MPa",
  "抗弯强度 {0} MPa")
v("n_yield_max", "The yield strength is a maximum for this grade: ≤ {0} MPa", "Bu kalitede akma dayanımı üst sınırdır: ≤ {0} MPa",
  "Die Streckgrenze ist hier ein Höchstwert: ≤ {0} MPa", "La limite d'élasticité est ici un maximum : ≤ {0} MPa",
  "El límite elástico es aquí un máximo: ≤ {0} MPa", "Lo snervamento è qui un valore massimo: ≤ {0} MPa",
  "Предел текучести для этой марки ограничен сверху: ≤ {0} МПа", "Границя текучості для цієї марки обмежена зверху: ≤ {0} МПа",
  "Bu markada axma həddi yuxarı həddir: ≤ {0} MPa", "حد الخضوع هنا حد أقصى: ≤ {0} MPa",
  "इस ग्रेड में पराभव सामर्थ्य अधिकतम सीमा है: ≤ {0} MPa", "该牌号屈服强度为上限值：≤ {0} MPa")

# ---------------------------------------------------------------- conditions
v("c_aged", "aged (precipitation hardened)", "yaşlandırılmış (çökelme sertleşmeli)", "ausgehärtet", "vieilli (durci par précipitation)",
  "envejecido (endurecido por precipitación)", "invecchiato (indurito per precipitazione)", "после старения (дисперсионное твердение)",
  "після старіння (дисперсійне твердіння)", "yaşlandırılmış (çökmə ilə bərkimiş)", "معتق (مقسى بالترسيب)",
  "एज्ड (अवक्षेपण कठोरित)", "时效（沉淀硬化）")
v("c_annealed", "annealed", "tavlı", "geglüht", "recuit", "recocido", "ricotto", "отожжённое", "відпалене", "tavlanmış",
  "ملدن", "एनील्ड", "退火")
v("c_annealed_gr1", "annealed (grade 1)", "tavlı (grade 1)", "geglüht (Grade 1)", "recuit (grade 1)", "recocido (grado 1)",
  "ricotto (grado 1)", "отожжённое (grade 1)", "відпалене (grade 1)", "tavlanmış (grade 1)", "ملدن (الدرجة 1)",
  "एनील्ड (ग्रेड 1)", "退火（1 级）")
v("c_as_cast", "as cast", "döküm hali", "Gusszustand", "brut de coulée", "en bruto de colada", "grezzo di getto",
  "литое состояние", "литий стан", "tökmə halı", "كما صب", "ढलाई अवस्था", "铸态")
v("c_as_cast_ferritic", "as cast, ferritic", "döküm hali, ferritik", "Gusszustand, ferritisch", "brut de coulée, ferritique",
  "en bruto de colada, ferrítico", "grezzo di getto, ferritico", "литое, ферритное", "лите, феритне", "tökmə, ferritli",
  "كما صب، فريتي", "ढलाई अवस्था, फेराइटिक", "铸态，铁素体")
v("c_austempered", "austempered", "östemperlenmiş", "zwischenstufenvergütet", "trempé étagé bainitique", "austemperizado",
  "austemperato", "изотермическая закалка", "ізотермічне гартування", "östemperlənmiş", "مقسى بالتبريد المرحلي",
  "ऑस्टेम्पर्ड", "等温淬火")
v("c_blank_hardened", "blank-hardened core, Ø 30 mm", "blok sertleştirilmiş çekirdek, Ø 30 mm", "blindgehärteter Kern, Ø 30 mm",
  "cœur après trempe à blanc, Ø 30 mm", "núcleo templado en blanco, Ø 30 mm", "nucleo dopo tempra in bianco, Ø 30 mm",
  "сердцевина после закалки без цементации, Ø 30 мм", "серцевина після гартування без цементації, Ø 30 мм",
  "sementləmədən bərkidilmiş özək, Ø 30 mm", "القلب بعد التقسية بدون كربنة، Ø 30 mm",
  "ब्लैंक-हार्डन्ड कोर, Ø 30 mm", "心部（空白淬火，Ø 30 mm）")
v("c_cold_drawn", "cold drawn", "soğuk çekilmiş", "kaltgezogen", "étiré à froid", "estirado en frío", "trafilato a freddo",
  "холоднотянутое", "холоднотягнуте", "soyuq dartılmış", "مسحوب على البارد", "कोल्ड ड्रॉन", "冷拔")
v("c_die_cast", "pressure die cast", "basınçlı döküm", "Druckguss", "moulé sous pression", "fundición inyectada",
  "pressofuso", "литьё под давлением", "лиття під тиском", "təzyiq altında tökmə", "مصبوب بالضغط", "प्रेशर डाई कास्ट",
  "压铸")
v("c_elastomer", "typical 70 Shore A compound", "tipik 70 Shore A karışım", "typische Mischung 70 Shore A",
  "mélange typique 70 Shore A", "compuesto típico 70 Shore A", "mescola tipica 70 Shore A", "типичная смесь 70 Shore A",
  "типова суміш 70 Shore A", "tipik 70 Shore A qarışığı", "خلطة نموذجية 70 Shore A", "विशिष्ट 70 शोर A कंपाउंड",
  "典型 70 邵氏 A 胶料")
v("c_half_hard", "half-hard, typical", "yarı sert, tipik", "halbhart, typisch", "demi-dur, typique", "semiduro, típico",
  "semicrudo, tipico", "полутвёрдое, типично", "напівтверде, типово", "yarımbərk, tipik", "نصف صلد، نموذجي",
  "हाफ-हार्ड, विशिष्ट", "半硬态，典型值")
v("c_hot_rolled", "hot rolled, thickness ≤ 16 mm", "sıcak haddelenmiş, kalınlık ≤ 16 mm", "warmgewalzt, Dicke ≤ 16 mm",
  "laminé à chaud, épaisseur ≤ 16 mm", "laminado en caliente, espesor ≤ 16 mm", "laminato a caldo, spessore ≤ 16 mm",
  "горячекатаное, толщина ≤ 16 мм", "гарячекатане, товщина ≤ 16 мм", "isti yayılmış, qalınlıq ≤ 16 mm",
  "مدرفل على الساخن، السماكة ≤ 16 mm", "हॉट रोल्ड, मोटाई ≤ 16 mm", "热轧，厚度 ≤ 16 mm")
v("c_laminate", "typical laminate, along the fibres", "tipik laminat, lif yönünde", "typisches Laminat, in Faserrichtung",
  "stratifié typique, sens des fibres", "laminado típico, en dirección de las fibras", "laminato tipico, lungo le fibre",
  "типичный ламинат, вдоль волокон", "типовий ламінат, уздовж волокон", "tipik laminat, lif boyunca",
  "رقائق نموذجية، باتجاه الألياف", "विशिष्ट लैमिनेट, रेशों की दिशा में", "典型层压板，沿纤维方向")
v("c_malleablised", "malleablised (blackheart)", "temper edilmiş (siyah çekirdek)", "getempert (schwarz)",
  "malléabilisé (à cœur noir)", "maleabilizado (corazón negro)", "malleabilizzato (a cuore nero)",
  "отожжённый на ковкость (черносердечный)", "відпалений на ковкість (чорносерцевий)", "döyülən hala gətirilmiş (qara özəkli)",
  "مطاوع (قلب أسود)", "मैलियबल किया गया (ब्लैकहार्ट)", "可锻化（黑心）")
v("c_moulded", "compression moulded, typical", "pres kalıplanmış, tipik", "formgepresst, typisch", "moulé par compression, typique",
  "moldeado por compresión, típico", "stampato a compressione, tipico", "прямое прессование, типично", "пряме пресування, типово",
  "pres qəlibləmə, tipik", "مقولب بالضغط، نموذجي", "कम्प्रेशन मोल्डेड, विशिष्ट", "模压成型，典型值")
v("c_normalized", "normalised", "normalize", "normalgeglüht", "normalisé", "normalizado", "normalizzato", "нормализованное",
  "нормалізоване", "normallaşdırılmış", "مطبع", "नॉर्मलाइज़्ड", "正火")
v("c_normalized_tempered", "normalised and tempered", "normalize ve menevişlenmiş", "normalgeglüht und angelassen",
  "normalisé et revenu", "normalizado y revenido", "normalizzato e rinvenuto", "нормализация и отпуск", "нормалізація й відпуск",
  "normallaşdırılmış və tabəverilmiş", "مطبع ومراجع", "नॉर्मलाइज़्ड और टेम्पर्ड", "正火加回火")
v("c_polymer", "typical at 23 °C", "23 °C'de tipik", "typisch bei 23 °C", "typique à 23 °C", "típico a 23 °C",
  "tipico a 23 °C", "типично при 23 °C", "типово при 23 °C", "23 °C-də tipik", "نموذجي عند 23 °C", "23 °C पर विशिष्ट",
  "23 °C 典型值")
v("c_polymer_dry", "typical at 23 °C, dry", "23 °C'de tipik, kuru", "typisch bei 23 °C, trocken", "typique à 23 °C, sec",
  "típico a 23 °C, seco", "tipico a 23 °C, secco", "типично при 23 °C, сухое", "типово при 23 °C, сухе", "23 °C-də tipik, quru",
  "نموذجي عند 23 °C، جاف", "23 °C पर विशिष्ट, सूखा", "23 °C 典型值，干态")
v("c_prehardened", "pre-hardened as delivered", "teslim halinde ön sertleştirilmiş", "vorvergütet im Lieferzustand",
  "prétraité à l'état de livraison", "prebonificado en estado de suministro", "pre-bonificato allo stato di fornitura",
  "предварительно улучшенное в состоянии поставки", "попередньо поліпшене у стані постачання",
  "təhvil halında qabaqcadan bərkidilmiş", "مقسى مسبقاً كما يورد", "आपूर्ति अवस्था में प्री-हार्डन्ड", "预硬交货状态")
v("c_qi_laminate", "quasi-isotropic laminate, typical", "yarı izotropik laminat, tipik", "quasiisotropes Laminat, typisch",
  "stratifié quasi isotrope, typique", "laminado cuasi isótropo, típico", "laminato quasi isotropo, tipico",
  "квазиизотропный ламинат, типично", "квазіізотропний ламінат, типово", "kvaziizotrop laminat, tipik",
  "رقائق شبه متناحية، نموذجي", "क्वासी-आइसोट्रॉपिक लैमिनेट, विशिष्ट", "准各向同性层压板，典型值")
v("c_qt700", "quenched and tempered (QT700)", "su verilmiş ve menevişlenmiş (QT700)", "vergütet (QT700)", "trempé et revenu (QT700)",
  "templado y revenido (QT700)", "bonificato (QT700)", "закалка и отпуск (QT700)", "гартування й відпуск (QT700)",
  "bərkidilmiş və tabəverilmiş (QT700)", "مقسى ومراجع (QT700)", "क्वेंच्ड और टेम्पर्ड (QT700)", "调质（QT700）")
v("c_qt800", "quenched and tempered (QT800)", "su verilmiş ve menevişlenmiş (QT800)", "vergütet (QT800)", "trempé et revenu (QT800)",
  "templado y revenido (QT800)", "bonificato (QT800)", "закалка и отпуск (QT800)", "гартування й відпуск (QT800)",
  "bərkidilmiş və tabəverilmiş (QT800)", "مقسى ومراجع (QT800)", "क्वेंच्ड और टेम्पर्ड (QT800)", "调质（QT800）")
v("c_qt_16_40", "quenched and tempered, Ø 16–40 mm", "su verilmiş ve menevişlenmiş, Ø 16–40 mm", "vergütet, Ø 16–40 mm",
  "trempé et revenu, Ø 16–40 mm", "templado y revenido, Ø 16–40 mm", "bonificato, Ø 16–40 mm", "закалка и отпуск, Ø 16–40 мм",
  "гартування й відпуск, Ø 16–40 мм", "bərkidilmiş və tabəverilmiş, Ø 16–40 mm", "مقسى ومراجع، Ø 16–40 mm",
  "क्वेंच्ड और टेम्पर्ड, Ø 16–40 mm", "调质，Ø 16–40 mm")
v("c_qt_40_100", "quenched and tempered, Ø 40–100 mm", "su verilmiş ve menevişlenmiş, Ø 40–100 mm", "vergütet, Ø 40–100 mm",
  "trempé et revenu, Ø 40–100 mm", "templado y revenido, Ø 40–100 mm", "bonificato, Ø 40–100 mm", "закалка и отпуск, Ø 40–100 мм",
  "гартування й відпуск, Ø 40–100 мм", "bərkidilmiş və tabəverilmiş, Ø 40–100 mm", "مقسى ومراجع، Ø 40–100 mm",
  "क्वेंच्ड और टेम्पर्ड, Ø 40–100 mm", "调质，Ø 40–100 mm")
v("c_quenched_tempered", "quenched and tempered", "su verilmiş ve menevişlenmiş", "vergütet", "trempé et revenu",
  "templado y revenido", "bonificato", "закалка и отпуск", "гартування й відпуск", "bərkidilmiş və tabəverilmiş",
  "مقسى ومراجع", "क्वेंच्ड और टेम्पर्ड", "调质")
v("c_rolled", "rolled sheet", "haddelenmiş levha", "gewalztes Blech", "tôle laminée", "chapa laminada", "lamiera laminata",
  "катаный лист", "катаний лист", "yayılmış təbəqə", "صفائح مدرفلة", "रोल्ड शीट", "轧制板材")
v("c_sand_cast", "sand cast", "kum döküm", "Sandguss", "moulé au sable", "fundido en arena", "colato in sabbia",
  "литьё в песчаную форму", "лиття в піщану форму", "qum qəlibə tökmə", "مصبوب بالرمل", "सैंड कास्ट", "砂型铸造")
v("c_sintered", "sintered", "sinterlenmiş", "gesintert", "fritté", "sinterizado", "sinterizzato", "спечённое", "спечене",
  "sinterlənmiş", "ملبد", "सिंटर्ड", "烧结")
v("c_solution_annealed", "solution annealed", "çözelti tavlı", "lösungsgeglüht", "hypertrempé", "recocido de solubilización",
  "solubilizzato", "после аустенизации (закалка на твёрдый раствор)", "після гартування на твердий розчин",
  "bərk məhlula tavlanmış", "ملدن بالمحلول", "सॉल्यूशन एनील्ड", "固溶处理")
v("c_spheroidized", "spheroidise-annealed", "küreselleştirme tavlı", "weichgeglüht (GKZ)", "recuit de globulisation",
  "recocido de globulización", "ricotto di globulizzazione", "сфероидизирующий отжиг", "сфероїдизувальний відпал",
  "sferoidləşdirici tavlanmış", "ملدن تكويرياً", "स्फेरॉइडाइज़-एनील्ड", "球化退火")
v("c_stress_relieved", "stress-relieved, typical", "gerilim giderilmiş, tipik", "spannungsarm geglüht, typisch",
  "détensionné, typique", "con alivio de tensiones, típico", "distensionato, tipico", "после снятия напряжений, типично",
  "після зняття напружень, типово", "gərginliyi götürülmüş, tipik", "منزوع الإجهادات، نموذجي", "स्ट्रेस-रिलीव्ड, विशिष्ट",
  "去应力退火，典型值")
v("c_t6_chill", "T6, permanent-mould cast", "T6, kokil döküm", "T6, Kokillenguss", "T6, moulé en coquille",
  "T6, fundición en coquilla", "T6, colato in conchiglia", "T6, литьё в кокиль", "T6, лиття в кокіль", "T6, kokil tökmə",
  "T6، صب في قالب دائم", "T6, परमानेंट-मोल्ड कास्ट", "T6，金属型铸造")
v("c_t6_sand", "T6, sand cast", "T6, kum döküm", "T6, Sandguss", "T6, moulé au sable", "T6, fundido en arena",
  "T6, colato in sabbia", "T6, литьё в песок", "T6, лиття в пісок", "T6, qum qəlibə tökmə", "T6، مصبوب بالرمل",
  "T6, सैंड कास्ट", "T6，砂型铸造")
