"""Short texts of the material database in the twelve languages.

Every entry lists the languages in the order of LANGS.
"""

LANGS = ["en", "tr", "de", "fr", "es", "it", "ru", "uk", "az", "ar", "hi", "zh"]

V = {}


def v(key, *texts):
    assert len(texts) == len(LANGS), key
    assert key not in V, key
    V[key] = dict(zip(LANGS, texts))


# Joining words.
v("filler", "filler", "dolgu", "Zusatz", "métal d'apport", "aporte", "materiale d'apporto", "присадка", "присадка",
  "qatqı", "مادة الحشو", "फिलर", "填充材料")

# ---------------------------------------------------------------- weldability levels
v("w_excellent", "Excellent", "Mükemmel", "Ausgezeichnet", "Excellente", "Excelente", "Ottima", "Отличная",
  "Відмінна", "Əla", "ممتازة", "उत्कृष्ट", "优良")
v("w_good", "Good", "İyi", "Gut", "Bonne", "Buena", "Buona", "Хорошая", "Добра", "Yaxşı", "جيدة", "अच्छी", "良好")
v("w_good_pre", "Good with preheat", "Ön tavlama ile iyi", "Gut mit Vorwärmen", "Bonne avec préchauffage",
  "Buena con precalentamiento", "Buona con preriscaldo", "Хорошая с подогревом", "Добра з підігрівом",
  "Qabaqcadan qızdırma ilə yaxşı", "جيدة مع التسخين المسبق", "पूर्व-तापन के साथ अच्छी", "预热后良好")
v("w_fair", "Fair: preheat and low heat input", "Orta: ön tavlama ve düşük ısı girdisi",
  "Mäßig: Vorwärmen und geringe Wärmeeinbringung", "Moyenne : préchauffage et faible apport de chaleur",
  "Regular: precalentamiento y bajo aporte térmico", "Discreta: preriscaldo e basso apporto termico",
  "Удовлетворительная: подогрев и малая погонная энергия", "Задовільна: підігрів і мала погонна енергія",
  "Orta: qabaqcadan qızdırma və az istilik girişi", "متوسطة: تسخين مسبق وإدخال حراري منخفض",
  "सामान्य: पूर्व-तापन और कम ऊष्मा इनपुट", "一般：需预热并采用低热输入")
v("w_limited", "Limited: preheat, low-hydrogen filler and post-weld heat treatment",
  "Sınırlı: ön tavlama, düşük hidrojenli dolgu ve kaynak sonrası ısıl işlem",
  "Eingeschränkt: Vorwärmen, wasserstoffarmer Zusatz und Wärmenachbehandlung",
  "Limitée : préchauffage, métal d'apport bas hydrogène et traitement thermique après soudage",
  "Limitada: precalentamiento, aporte de bajo hidrógeno y tratamiento térmico posterior",
  "Limitata: preriscaldo, apporto a basso idrogeno e trattamento termico post-saldatura",
  "Ограниченная: подогрев, низководородные материалы и термообработка после сварки",
  "Обмежена: підігрів, низьководневі матеріали й термообробка після зварювання",
  "Məhdud: qabaqcadan qızdırma, az hidrogenli qatqı və qaynaqdan sonra termik emal",
  "محدودة: تسخين مسبق وحشو منخفض الهيدروجين ومعالجة حرارية بعد اللحام",
  "सीमित: पूर्व-तापन, कम-हाइड्रोजन फिलर और वेल्ड के बाद ताप उपचार", "有限：需预热、低氢焊材及焊后热处理")
v("w_poor", "Poor: welding not recommended", "Zayıf: kaynak önerilmez", "Schlecht: Schweißen nicht empfohlen",
  "Mauvaise : soudage déconseillé", "Mala: soldadura no recomendada", "Scarsa: saldatura sconsigliata",
  "Плохая: сварка не рекомендуется", "Погана: зварювання не рекомендується", "Zəif: qaynaq tövsiyə olunmur",
  "ضعيفة: لا يوصى باللحام", "खराब: वेल्डिंग की अनुशंसा नहीं", "差：不建议焊接")
v("w_not", "Not fusion-weldable", "Ergitme kaynağına uygun değil", "Nicht schmelzschweißbar",
  "Non soudable par fusion", "No soldable por fusión", "Non saldabile per fusione", "Не сваривается плавлением",
  "Не зварюється плавленням", "Əritmə qaynağına yararsızdır", "انصهارياً غير قابلة للحام",
  "फ्यूज़न वेल्डिंग योग्य नहीं", "不可熔焊")
v("w_brazing", "Brazing and soldering preferred; fusion welding boils off zinc",
  "Sert ve yumuşak lehim tercih edilir; ergitme kaynağında çinko buharlaşır",
  "Hart- und Weichlöten bevorzugt; beim Schmelzschweißen verdampft Zink",
  "Brasage de préférence ; le soudage par fusion vaporise le zinc",
  "Preferible soldadura fuerte o blanda; la soldadura por fusión evapora el zinc",
  "Preferibile la brasatura; la saldatura per fusione fa evaporare lo zinco",
  "Предпочтительна пайка; при сварке плавлением выгорает цинк",
  "Краще паяти; під час зварювання плавленням вигорає цинк",
  "Lehimləmə üstündür; əritmə qaynağında sink buxarlanır",
  "يفضل اللحام بالمونة أو القصدير؛ اللحام الانصهاري يبخر الزنك",
  "ब्रेज़िंग और सोल्डरिंग बेहतर; फ्यूज़न वेल्डिंग में ज़िंक उड़ जाता है", "宜钎焊；熔焊时锌会蒸发")
v("w_special", "Special procedures only: full inert-gas shielding, clean conditions",
  "Yalnız özel prosedürle: tam asal gaz koruması, temiz ortam",
  "Nur mit Sonderverfahren: vollständiger Schutzgasschutz, saubere Bedingungen",
  "Procédures spéciales uniquement : protection gazeuse inerte complète, propreté",
  "Solo con procedimientos especiales: protección total con gas inerte, limpieza",
  "Solo con procedure speciali: protezione completa con gas inerte, pulizia",
  "Только по особой технологии: полная защита инертным газом, чистота",
  "Лише за особливою технологією: повний захист інертним газом, чистота",
  "Yalnız xüsusi prosedurla: tam inert qaz mühafizəsi, təmiz şərait",
  "بإجراءات خاصة فقط: حماية كاملة بالغاز الخامل ونظافة تامة",
  "केवल विशेष प्रक्रिया से: पूर्ण अक्रिय गैस सुरक्षा, स्वच्छ परिस्थितियाँ", "仅限特殊工艺：全面惰性气体保护、清洁条件")
v("w_special_vacuum", "Only electron-beam or TIG welding in a vacuum or inert-gas chamber",
  "Yalnız vakumda ya da asal gaz odasında elektron ışını veya TIG kaynağı",
  "Nur Elektronenstrahl- oder WIG-Schweißen im Vakuum oder in der Schutzgaskammer",
  "Uniquement soudage par faisceau d'électrons ou TIG sous vide ou en chambre inerte",
  "Solo soldadura por haz de electrones o TIG en vacío o cámara de gas inerte",
  "Solo saldatura a fascio elettronico o TIG sotto vuoto o in camera a gas inerte",
  "Только электронно-лучевая или аргонодуговая сварка в вакууме или камере с инертным газом",
  "Лише електронно-променеве або аргонодугове зварювання у вакуумі чи камері з інертним газом",
  "Yalnız vakuumda və ya inert qaz kamerasında elektron şüası və ya TIG qaynağı",
  "لحام بشعاع الإلكترونات أو TIG فقط في الفراغ أو حجرة غاز خامل",
  "केवल निर्वात या अक्रिय गैस कक्ष में इलेक्ट्रॉन-बीम या TIG वेल्डिंग", "仅可在真空或惰性气体室内进行电子束焊或TIG焊")
v("w_braze", "Not welded; joined by brazing", "Kaynak yapılmaz; sert lehimle birleştirilir",
  "Nicht geschweißt; durch Hartlöten gefügt", "Non soudé ; assemblé par brasage fort", "No se suelda; se une con soldadura fuerte",
  "Non si salda; si unisce per brasatura forte", "Не сваривается; соединяется пайкой", "Не зварюється; з'єднується паянням",
  "Qaynaq edilmir; sərt lehimlə birləşdirilir", "لا يلحم؛ يوصل باللحام بالمونة", "वेल्ड नहीं होता; ब्रेज़िंग से जोड़ा जाता है",
  "不焊接；采用钎焊连接")
v("w_ceramic", "Not weldable; joined by brazing, shrink-fitting or adhesive",
  "Kaynak edilemez; sert lehim, sıkı geçme veya yapıştırıcıyla birleştirilir",
  "Nicht schweißbar; Fügen durch Löten, Aufschrumpfen oder Kleben",
  "Non soudable ; assemblé par brasage, frettage ou collage",
  "No soldable; unión por soldadura fuerte, ajuste por contracción o adhesivo",
  "Non saldabile; unione per brasatura, calettamento a caldo o incollaggio",
  "Не сваривается; соединяется пайкой, горячей посадкой или клеем",
  "Не зварюється; з'єднується паянням, гарячою посадкою чи клеєм",
  "Qaynaq olunmur; lehim, isti oturtma və ya yapışqanla birləşdirilir",
  "غير قابل للحام؛ يوصل باللحام بالمونة أو التركيب بالانكماش أو اللصق",
  "वेल्ड योग्य नहीं; ब्रेज़िंग, श्रिंक-फिट या चिपकने वाले पदार्थ से जोड़ें", "不可焊接；采用钎焊、热装或粘接连接")
v("w_glass", "Not weldable; fused or bonded by glass-working", "Kaynak edilemez; cam işleme ile eritilerek veya yapıştırılarak birleştirilir",
  "Nicht schweißbar; durch Glasbearbeitung verschmolzen oder geklebt",
  "Non soudable ; assemblé par fusion ou collage (travail du verre)",
  "No soldable; se une fundiendo o pegando (trabajo del vidrio)",
  "Non saldabile; si unisce per fusione o incollaggio (lavorazione del vetro)",
  "Не сваривается; спаивается или склеивается стеклодувными методами",
  "Не зварюється; спаюється або склеюється склодувними методами",
  "Qaynaq olunmur; şüşə emalı ilə əridilərək və ya yapışdırılaraq birləşdirilir",
  "غير قابل للحام؛ يوصل بالصهر أو اللصق بطرق تشكيل الزجاج",
  "वेल्ड योग्य नहीं; काँच-कार्य से पिघलाकर या चिपकाकर जोड़ें", "不可焊接；通过玻璃加工熔接或粘接")
v("w_plastic", "Plastic welding (hot gas, extrusion or butt fusion)",
  "Plastik kaynağı (sıcak gaz, ekstrüzyon veya alın füzyon)",
  "Kunststoffschweißen (Warmgas, Extrusion oder Heizelement-Stumpf)",
  "Soudage des plastiques (air chaud, extrusion ou bout à bout)",
  "Soldadura de plásticos (gas caliente, extrusión o a tope)",
  "Saldatura delle materie plastiche (aria calda, estrusione o testa a testa)",
  "Сварка пластмасс (горячим газом, экструзионная или встык нагретым элементом)",
  "Зварювання пластмас (гарячим газом, екструзійне або встик нагрітим елементом)",
  "Plastik qaynağı (isti qaz, ekstruziya və ya alın birləşməsi)",
  "لحام البلاستيك (غاز ساخن أو بثق أو لحام تناكبي)",
  "प्लास्टिक वेल्डिंग (गर्म गैस, एक्सट्रूज़न या बट फ्यूज़न)", "塑料焊接（热风、挤出或热熔对接）")
v("w_plastic_solvent", "Plastic welding or solvent cementing", "Plastik kaynağı veya solvent yapıştırma",
  "Kunststoffschweißen oder Lösemittelkleben", "Soudage des plastiques ou collage au solvant",
  "Soldadura de plásticos o pegado con disolvente", "Saldatura delle materie plastiche o incollaggio a solvente",
  "Сварка пластмасс или склеивание растворителем", "Зварювання пластмас або склеювання розчинником",
  "Plastik qaynağı və ya həlledici ilə yapışdırma", "لحام البلاستيك أو اللصق بالمذيب",
  "प्लास्टिक वेल्डिंग या सॉल्वेंट सीमेंटिंग", "塑料焊接或溶剂粘接")
v("w_ptfe", "Not melt-weldable; clamped, or bonded after surface etching",
  "Eritilerek kaynak edilemez; sıkıştırılır veya yüzey dağlandıktan sonra yapıştırılır",
  "Nicht schmelzschweißbar; geklemmt oder nach Oberflächenätzung geklebt",
  "Non soudable par fusion ; serré ou collé après décapage chimique de la surface",
  "No soldable por fusión; se sujeta o se pega tras atacar la superficie",
  "Non saldabile per fusione; si serra o si incolla dopo attacco superficiale",
  "Не сваривается расплавлением; зажимается или клеится после травления поверхности",
  "Не зварюється розплавленням; затискається або клеїться після травлення поверхні",
  "Əridilərək qaynaq olunmur; sıxılır və ya səth aşındırıldıqdan sonra yapışdırılır",
  "غير قابل للحام بالصهر؛ يثبت بالشد أو يلصق بعد حفر السطح كيميائياً",
  "पिघलाकर वेल्ड नहीं होता; क्लैंप करें या सतह एचिंग के बाद चिपकाएँ", "不可熔焊；采用夹紧或表面蚀刻后粘接")
v("w_elastomer", "Not weldable; vulcanised or bonded", "Kaynak edilemez; vulkanize edilir veya yapıştırılır",
  "Nicht schweißbar; vulkanisiert oder geklebt", "Non soudable ; vulcanisé ou collé", "No soldable; se vulcaniza o se pega",
  "Non saldabile; vulcanizzato o incollato", "Не сваривается; вулканизируется или склеивается",
  "Не зварюється; вулканізується або склеюється", "Qaynaq olunmur; vulkanizasiya edilir və ya yapışdırılır",
  "غير قابل للحام؛ يُفلكن أو يُلصق", "वेल्ड योग्य नहीं; वल्कनाइज़ या चिपकाया जाता है", "不可焊接；采用硫化或粘接")
v("w_not_applicable", "Not weldable; bonded or mechanically fastened",
  "Kaynak edilemez; yapıştırılır veya mekanik olarak bağlanır", "Nicht schweißbar; geklebt oder mechanisch verbunden",
  "Non soudable ; collé ou assemblé mécaniquement", "No soldable; se pega o se une mecánicamente",
  "Non saldabile; incollato o fissato meccanicamente", "Не сваривается; склеивается или соединяется механически",
  "Не зварюється; склеюється або з'єднується механічно", "Qaynaq olunmur; yapışdırılır və ya mexaniki bərkidilir",
  "غير قابل للحام؛ يلصق أو يثبت ميكانيكياً", "वेल्ड योग्य नहीं; चिपकाकर या यांत्रिक रूप से जोड़ें", "不可焊接；采用粘接或机械连接")
v("w_solder", "Soft-soldered with zinc flux; not fusion-welded", "Çinko flaksı ile yumuşak lehimlenir; ergitme kaynağı yapılmaz",
  "Weichgelötet mit Zinkflussmittel; nicht schmelzgeschweißt", "Brasé tendre avec flux pour zinc ; pas de soudage par fusion",
  "Soldadura blanda con fundente para zinc; no se suelda por fusión", "Brasatura dolce con flussante per zinco; niente saldatura per fusione",
  "Паяется мягким припоем с флюсом для цинка; сварка плавлением не применяется",
  "Паяється м'яким припоєм із флюсом для цинку; зварювання плавленням не застосовується",
  "Sink flüsü ilə yumşaq lehimlənir; əritmə qaynağı tətbiq edilmir", "يلحم بالقصدير مع مساعد صهر للزنك؛ لا يلحم انصهارياً",
  "ज़िंक फ्लक्स के साथ सॉफ्ट सोल्डरिंग; फ्यूज़न वेल्डिंग नहीं", "用锌焊剂软钎焊；不进行熔焊")
v("w_filler_itself", "Brazing filler metal itself (flame or induction brazing)",
  "Kendisi sert lehim dolgu metalidir (alev veya indüksiyonla lehimleme)",
  "Selbst ein Hartlot (Flammen- oder Induktionslöten)", "Métal d'apport de brasage lui-même (brasage à la flamme ou par induction)",
  "Es metal de aporte para soldadura fuerte (soplete o inducción)", "È esso stesso una lega per brasatura (a fiamma o a induzione)",
  "Сам является припоем для пайки (газопламенной или индукционной)",
  "Сам є припоєм для паяння (газополуменевого чи індукційного)",
  "Özü sərt lehim qatqı metalıdır (alov və ya induksiya ilə lehimləmə)",
  "هو نفسه معدن حشو للحام بالمونة (باللهب أو بالحث)", "स्वयं ब्रेज़िंग फिलर धातु (फ्लेम या इंडक्शन ब्रेज़िंग)",
  "本身即为钎料（火焰或感应钎焊）")

# ---------------------------------------------------------------- machinability
v("m_excellent", "Excellent", "Mükemmel", "Ausgezeichnet", "Excellente", "Excelente", "Ottima", "Отличная", "Відмінна",
  "Əla", "ممتازة", "उत्कृष्ट", "优良")
v("m_free", "Excellent (free-machining)", "Mükemmel (otomat malzemesi)", "Ausgezeichnet (Automatenwerkstoff)",
  "Excellente (décolletage)", "Excelente (mecanizado libre)", "Ottima (lavorazione automatica)",
  "Отличная (автоматный материал)", "Відмінна (автоматний матеріал)", "Əla (avtomat materialı)",
  "ممتازة (سهلة القطع)", "उत्कृष्ट (फ्री-मशीनिंग)", "优良（易切削）")
v("m_good", "Good", "İyi", "Gut", "Bonne", "Buena", "Buona", "Хорошая", "Добра", "Yaxşı", "جيدة", "अच्छी", "良好")
v("m_fair", "Fair", "Orta", "Mäßig", "Moyenne", "Regular", "Discreta", "Удовлетворительная", "Задовільна", "Orta",
  "متوسطة", "सामान्य", "一般")
v("m_poor", "Poor", "Zayıf", "Schlecht", "Mauvaise", "Mala", "Scarsa", "Плохая", "Погана", "Zəif", "ضعيفة", "खराब", "差")
v("m_very_poor", "Very poor", "Çok zayıf", "Sehr schlecht", "Très mauvaise", "Muy mala", "Molto scarsa",
  "Очень плохая", "Дуже погана", "Çox zəif", "ضعيفة جداً", "बहुत खराब", "很差")
v("m_not_applicable", "Not applicable: cut, punched or moulded", "Uygulanmaz: kesilir, zımbalanır veya kalıplanır",
  "Entfällt: geschnitten, gestanzt oder geformt", "Sans objet : découpé, poinçonné ou moulé",
  "No aplica: se corta, troquela o moldea", "Non applicabile: tagliato, tranciato o stampato",
  "Не применяется: резка, вырубка или формование", "Не застосовується: різання, вирубка або формування",
  "Tətbiq olunmur: kəsilir, ştamplanır və ya qəliblənir", "لا ينطبق: يقص أو يثقب أو يقولب",
  "लागू नहीं: काटा, पंच या ढाला जाता है", "不适用：采用切割、冲压或模压")
v("mr_abrasive", "abrasive: carbide or diamond tools", "aşındırıcı: karbür veya elmas takım",
  "abrasiv: Hartmetall- oder Diamantwerkzeuge", "abrasif : outils carbure ou diamant", "abrasivo: herramientas de metal duro o diamante",
  "abrasivo: utensili in metallo duro o diamante", "абразивный: твердосплавный или алмазный инструмент",
  "абразивний: твердосплавний або алмазний інструмент", "aşındırıcı: bərk xəlitə və ya almaz alət",
  "كاشط: أدوات كربيد أو ماس", "घर्षक: कार्बाइड या डायमंड टूल", "磨蚀性强：用硬质合金或金刚石刀具")
v("mr_adi", "hard and abrasive: carbide tools, rigid set-up", "sert ve aşındırıcı: karbür takım, rijit bağlama",
  "hart und abrasiv: Hartmetall, steife Aufspannung", "dur et abrasif : outils carbure, montage rigide",
  "duro y abrasivo: metal duro, montaje rígido", "duro e abrasivo: metallo duro, serraggio rigido",
  "твёрдый и абразивный: твёрдый сплав, жёсткое закрепление", "твердий і абразивний: твердий сплав, жорстке закріплення",
  "bərk və aşındırıcı: bərk xəlitə alət, möhkəm bərkitmə", "صلب وكاشط: أدوات كربيد وتثبيت متين",
  "कठोर और घर्षक: कार्बाइड टूल, मज़बूत सेटअप", "硬且磨蚀：硬质合金刀具，刚性装夹")
v("mr_annealed", "machine annealed, harden afterwards", "tavlı halde işlenir, sonra sertleştirilir",
  "weichgeglüht bearbeiten, danach härten", "usiner à l'état recuit, tremper ensuite", "mecanizar recocido y templar después",
  "lavorare ricotto, temprare dopo", "обрабатывать в отожжённом состоянии, затем закаливать",
  "обробляти у відпаленому стані, потім гартувати", "tavlanmış halda emal edin, sonra bərkidin",
  "يشغل وهو ملدن ثم يقسى", "एनील अवस्था में मशीन करें, बाद में कठोर करें", "退火状态加工，之后淬火")
v("mr_cast_iron", "short chips, dry cutting possible", "kısa talaş, kuru kesme mümkün", "kurze Späne, Trockenbearbeitung möglich",
  "copeaux courts, usinage à sec possible", "viruta corta, corte en seco posible", "trucioli corti, taglio a secco possibile",
  "короткая стружка, возможна обработка всухую", "коротка стружка, можлива обробка всуху",
  "qısa yonqar, quru kəsmə mümkündür", "رايش قصير، والقطع الجاف ممكن", "छोटी चिप्स, सूखी कटिंग संभव", "切屑短，可干切削")
v("mr_diamond", "diamond grinding only", "yalnız elmasla taşlama", "nur Diamantschleifen", "rectification diamant uniquement",
  "solo rectificado con diamante", "solo rettifica diamantata", "только алмазное шлифование", "лише алмазне шліфування",
  "yalnız almazla cilalama", "الجلخ بالماس فقط", "केवल डायमंड ग्राइंडिंग", "仅可金刚石磨削")
v("mr_graphite", "easy to cut; conductive dust needs extraction", "kolay kesilir; iletken toz emilmelidir",
  "leicht zerspanbar; leitfähiger Staub muss abgesaugt werden", "facile à usiner ; poussière conductrice à aspirer",
  "fácil de mecanizar; aspirar el polvo conductor", "facile da lavorare; aspirare la polvere conduttiva",
  "легко обрабатывается; токопроводящую пыль нужно отсасывать", "легко обробляється; струмопровідний пил треба відсмоктувати",
  "asan emal olunur; keçirici toz sovrulmalıdır", "سهل القطع؛ يجب شفط الغبار الموصل", "काटना आसान; चालक धूल का निष्कर्षण ज़रूरी",
  "易加工；导电粉尘需抽除")
v("mr_grind", "grinding, EDM or diamond tools", "taşlama, EDM veya elmas takım", "Schleifen, Erodieren oder Diamantwerkzeuge",
  "rectification, électroérosion ou outils diamant", "rectificado, electroerosión o herramientas de diamante",
  "rettifica, elettroerosione o utensili diamantati", "шлифование, электроэрозия или алмазный инструмент",
  "шліфування, електроерозія або алмазний інструмент", "cilalama, EDM və ya almaz alət", "الجلخ أو التفريغ الكهربائي أو أدوات الماس",
  "ग्राइंडिंग, EDM या डायमंड टूल", "磨削、电火花或金刚石刀具")
v("mr_gummy", "soft and gummy: sharp tools, high rake", "yumuşak ve yapışkan: keskin takım, büyük talaş açısı",
  "weich und schmierend: scharfe Werkzeuge, großer Spanwinkel", "mou et collant : outils affûtés, grand angle de coupe",
  "blando y pastoso: herramientas afiladas, gran ángulo de desprendimiento", "tenero e impastante: utensili affilati, grande angolo di spoglia",
  "мягкий и вязкий: острый инструмент, большой передний угол", "м'який і в'язкий: гострий інструмент, великий передній кут",
  "yumşaq və yapışqan: iti alət, böyük ön bucaq", "لين ولزج: أدوات حادة وزاوية جرف كبيرة",
  "नरम और चिपचिपा: तेज़ टूल, अधिक रेक", "软而粘：刀具锋利，前角大")
v("mr_plastic_cool", "sharp tools, keep cool to avoid melting", "keskin takım, erimemesi için soğuk tutun",
  "scharfe Werkzeuge, kühl halten gegen Anschmelzen", "outils affûtés, refroidir pour éviter la fusion",
  "herramientas afiladas, refrigerar para no fundir", "utensili affilati, raffreddare per evitare la fusione",
  "острый инструмент, охлаждать, чтобы не плавился", "гострий інструмент, охолоджувати, щоб не плавився",
  "iti alət, əriməsin deyə soyuq saxlayın", "أدوات حادة وتبريد لمنع الانصهار", "तेज़ टूल, पिघलने से बचाने के लिए ठंडा रखें",
  "刀具锋利，注意冷却防止熔化")
v("mr_titanium", "low speed, high feed, plenty of coolant", "düşük hız, yüksek ilerleme, bol soğutma sıvısı",
  "niedrige Schnittgeschwindigkeit, hoher Vorschub, viel Kühlmittel", "faible vitesse, avance élevée, lubrification abondante",
  "baja velocidad, avance alto, abundante refrigerante", "bassa velocità, avanzamento elevato, molto refrigerante",
  "низкая скорость, большая подача, обильное охлаждение", "низька швидкість, велика подача, рясне охолодження",
  "aşağı sürət, yüksək verilmə, bol soyuducu", "سرعة منخفضة وتغذية عالية وتبريد وفير", "कम गति, अधिक फ़ीड, भरपूर कूलेंट",
  "低速、大进给、充分冷却")
v("mr_wet", "machine wet only: toxic dust", "yalnız ıslak işleyin: zehirli toz", "nur nass bearbeiten: giftiger Staub",
  "usiner uniquement sous arrosage : poussière toxique", "mecanizar solo en húmedo: polvo tóxico",
  "lavorare solo a umido: polvere tossica", "обрабатывать только с охлаждением: токсичная пыль",
  "обробляти лише з охолодженням: токсичний пил", "yalnız yaş emal edin: zəhərli toz", "يشغل رطباً فقط: الغبار سام",
  "केवल गीली मशीनिंग: विषैली धूल", "仅可湿式加工：粉尘有毒")
v("mr_work_hardens", "work-hardens: sharp tools, steady feed", "pekleşir: keskin takım, sürekli ilerleme",
  "verfestigt sich: scharfe Werkzeuge, gleichmäßiger Vorschub", "s'écrouit : outils affûtés, avance régulière",
  "se endurece por deformación: herramientas afiladas, avance constante", "incrudisce: utensili affilati, avanzamento costante",
  "наклёпывается: острый инструмент, равномерная подача", "наклепується: гострий інструмент, рівномірна подача",
  "pərçimlənir: iti alət, sabit verilmə", "يتصلد بالتشغيل: أدوات حادة وتغذية ثابتة", "वर्क-हार्डनिंग: तेज़ टूल, स्थिर फ़ीड",
  "易加工硬化：刀具锋利，进给稳定")

# ---------------------------------------------------------------- temperature classes
v("tc_ambient", "General service", "Genel kullanım", "Allgemeiner Einsatz", "Usage général", "Uso general", "Uso generale",
  "Общего назначения", "Загального призначення", "Ümumi istifadə", "خدمة عامة", "सामान्य सेवा", "常规工况")
v("tc_low", "Low-temperature service", "Düşük sıcaklık", "Tieftemperatureinsatz", "Basses températures",
  "Baja temperatura", "Basse temperature", "Низкотемпературный", "Низькотемпературний", "Aşağı temperatur",
  "درجات حرارة منخفضة", "निम्न तापमान सेवा", "低温工况")
v("tc_cryo", "Cryogenic service", "Kriyojenik", "Kryogener Einsatz", "Cryogénique", "Criogénico", "Criogenico",
  "Криогенный", "Кріогенний", "Kriogen", "خدمة مبردة (كريوجينية)", "क्रायोजेनिक सेवा", "深冷工况")
v("tc_moderate", "Moderate temperatures", "Orta sıcaklıklar", "Mäßige Temperaturen", "Températures modérées",
  "Temperaturas moderadas", "Temperature moderate", "Умеренные температуры", "Помірні температури", "Orta temperaturlar",
  "درجات حرارة معتدلة", "मध्यम तापमान", "中温")
v("tc_elevated", "Elevated temperatures", "Yüksek sıcaklıklar", "Erhöhte Temperaturen", "Températures élevées",
  "Temperaturas elevadas", "Temperature elevate", "Повышенные температуры", "Підвищені температури", "Yüksək temperaturlar",
  "درجات حرارة مرتفعة", "उच्च तापमान", "较高温度")
v("tc_creep", "High-temperature creep service", "Yüksek sıcaklık / sürünme", "Hochtemperatur, zeitstandbeansprucht",
  "Haute température, fluage", "Alta temperatura, fluencia", "Alta temperatura, scorrimento viscoso",
  "Высокотемпературный, ползучесть", "Високотемпературний, повзучість", "Yüksək temperatur, sürünmə",
  "درجات حرارة عالية مع الزحف", "उच्च तापमान क्रीप सेवा", "高温蠕变工况")
v("tc_heat", "Heat-resistant (oxidising atmospheres)", "Isıya dayanıklı (oksitleyici ortam)", "Hitzebeständig (oxidierende Atmosphäre)",
  "Réfractaire (atmosphères oxydantes)", "Refractario (atmósferas oxidantes)", "Resistente al calore (atmosfere ossidanti)",
  "Жаростойкий (окислительная среда)", "Жаростійкий (окисне середовище)", "İstiliyədavamlı (oksidləşdirici mühit)",
  "مقاوم للحرارة (أجواء مؤكسدة)", "ताप-प्रतिरोधी (ऑक्सीकारक वातावरण)", "耐热（氧化性气氛）")
v("tc_very_high", "Very high temperatures", "Çok yüksek sıcaklıklar", "Sehr hohe Temperaturen", "Très hautes températures",
  "Temperaturas muy altas", "Temperature molto elevate", "Очень высокие температуры", "Дуже високі температури",
  "Çox yüksək temperaturlar", "درجات حرارة عالية جداً", "अत्यधिक उच्च तापमान", "超高温")
v("tc_high_gasket", "High-temperature sealing", "Yüksek sıcaklıkta sızdırmazlık", "Hochtemperatur-Dichtung",
  "Étanchéité haute température", "Estanqueidad a alta temperatura", "Tenuta ad alta temperatura",
  "Высокотемпературное уплотнение", "Високотемпературне ущільнення", "Yüksək temperaturda kipləşdirmə",
  "إحكام في درجات حرارة عالية", "उच्च तापमान सीलिंग", "高温密封")
v("tc_melt", "Melting range", "Ergime aralığı", "Schmelzbereich", "Intervalle de fusion", "Intervalo de fusión",
  "Intervallo di fusione", "Интервал плавления", "Інтервал плавлення", "Ərimə intervalı", "مدى الانصهار", "गलन परास",
  "熔化温度范围")
v("w_cu_etp", "Fair: oxygen-bearing copper gives porous welds; preheat and use a deoxidised filler",
  "Orta: oksijenli bakır gözenekli kaynak verir; ön tavlama ve deoksidanlı dolgu kullanın",
  "Mäßig: sauerstoffhaltiges Kupfer gibt poröse Nähte; vorwärmen und desoxidierten Zusatz verwenden",
  "Moyenne : le cuivre oxygéné donne des soudures poreuses ; préchauffer et utiliser un apport désoxydé",
  "Regular: el cobre con oxígeno da soldaduras porosas; precalentar y usar aporte desoxidado",
  "Discreta: il rame con ossigeno dà saldature porose; preriscaldare e usare apporto disossidato",
  "Удовлетворительная: кислородная медь даёт пористые швы; подогрев и раскисленная присадка",
  "Задовільна: киснева мідь дає пористі шви; підігрів і розкиснена присадка",
  "Orta: oksigenli mis məsaməli tikiş verir; qabaqcadan qızdırın və oksigensizləşdirilmiş qatqı istifadə edin",
  "متوسطة: النحاس الحاوي للأكسجين يعطي لحامات مسامية؛ سخن مسبقاً واستخدم حشواً منزوع الأكسجين",
  "सामान्य: ऑक्सीजन युक्त तांबे में छिद्रयुक्त वेल्ड; पूर्व-तापन और डीऑक्सीडाइज़्ड फिलर लें",
  "一般：含氧铜焊缝易产生气孔；需预热并采用脱氧焊材")
v("w_softens", "Limited: welding anneals the heat-affected zone and the aged strength is lost",
  "Sınırlı: kaynak ısıdan etkilenen bölgeyi tavlar ve yaşlandırma dayanımı kaybolur",
  "Eingeschränkt: Schweißen glüht die WEZ weich, die Aushärtungsfestigkeit geht verloren",
  "Limitée : le soudage recuit la ZAT et la résistance de vieillissement est perdue",
  "Limitada: la soldadura recuece la ZAT y se pierde la resistencia de envejecimiento",
  "Limitata: la saldatura ricuoce la ZTA e la resistenza da invecchiamento va persa",
  "Ограниченная: сварка отжигает ЗТВ, упрочнение от старения теряется",
  "Обмежена: зварювання відпалює ЗТВ, зміцнення від старіння втрачається",
  "Məhdud: qaynaq istilikdən təsirlənən zonanı tavlayır və yaşlanma möhkəmliyi itir",
  "محدودة: اللحام يلدن المنطقة المتأثرة بالحرارة وتفقد متانة التعتيق",
  "सीमित: वेल्डिंग HAZ को एनील कर देती है और एजिंग सामर्थ्य खो जाती है",
  "有限：焊接使热影响区退火软化，失去时效强化")
