<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="zh_CN">
<context>
    <name>AddBatchItemDialog</name>
    <message>
        <source>批次名称</source>
        <translation>Nom du lot</translation>
    </message>
    <message>
        <source>批次名称：</source>
        <translation>Nom du lot :</translation>
    </message>
</context>
<context>
    <name>AddCabinetForm</name>
    <message>
        <source>导入</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>参数错误！</source>
        <translation>Paramètres non valides !</translation>
    </message>
    <message>
        <source>文件错误！</source>
        <translation>Fichier non valide !</translation>
    </message>
    <message>
        <source>该制造商下已有同名箱体！</source>
        <translation>Ce fabricant a déjà un caisson de ce nom !</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>请添加箱体!</source>
        <translation>Veuillez ajouter des caissons !</translation>
    </message>
</context>
<context>
    <name>AddCabinetImportForm</name>
    <message>
        <source>制造商</source>
        <translation>Fabricant</translation>
    </message>
    <message>
        <source>箱体名称</source>
        <translation>Nom du caisson</translation>
    </message>
    <message>
        <source>箱体文件</source>
        <translation>Fichier caisson</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>箱体配置文件</source>
        <translation>Fichier de configuration du caisson</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>请选择制造商!</source>
        <translation>Veuillez choisir un fabricant !</translation>
    </message>
    <message>
        <source>制造商名称只能为数字、字母、下划线、空格!</source>
        <translation>Le nom du fabricant ne peut contenir que chiffres, lettres, traits de soulignement et espaces !</translation>
    </message>
    <message>
        <source>箱体名称不能为空!</source>
        <translation>Le nom du caisson ne doit pas être vide !</translation>
    </message>
    <message>
        <source>箱体名称只能为数字、字母、下划线、空格!</source>
        <translation>Le nom du caisson ne peut contenir que chiffres, lettres, traits de soulignement et espaces !</translation>
    </message>
    <message>
        <source>箱体文件不能为空!</source>
        <translation>Le fichier caisson ne doit pas être vide !</translation>
    </message>
    <message>
        <source>箱体文件不存在!</source>
        <translation>Le fichier caisson n&apos;existe pas !</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Importer</translation>
    </message>
</context>
<context>
    <name>AddCabinetsDialog</name>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>批量添加</source>
        <translation>Ajout en lot</translation>
    </message>
    <message>
        <source>1.箱体选择</source>
        <translation>1. Type de caisson</translation>
    </message>
    <message>
        <source>2.屏体大小</source>
        <translation>2. Taille de l&apos;écran</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>AddColourGamutCustomDialog</name>
    <message>
        <source>保存当前色域信息</source>
        <translation>Enregistrer le gamut actuel</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>当前色域信息名称</source>
        <translation>Nom du gamut</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>色域信息名称不能为空！</source>
        <translation>Le nom du gamut ne doit pas être vide !</translation>
    </message>
    <message>
        <source>已存在相同的色域名称，请重新定义！</source>
        <translation>Un gamut de ce nom existe déjà ; choisissez-en un autre !</translation>
    </message>
</context>
<context>
    <name>AddHotBackUpInfo</name>
    <message>
        <source>添加</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>主发送卡序号</source>
        <translation>N° carte principale</translation>
    </message>
    <message>
        <source>主网口序号</source>
        <translation>N° port principal</translation>
    </message>
    <message>
        <source>备份发送卡序号</source>
        <translation>N° carte de secours</translation>
    </message>
    <message>
        <source>备份网口序号</source>
        <translation>N° port de secours</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>AddOffLineDevicesDialog</name>
    <message>
        <source>添加设备</source>
        <translation>Ajouter des appareils</translation>
    </message>
    <message>
        <source>可选设备</source>
        <translation>Disponibles</translation>
    </message>
    <message>
        <source>已选设备</source>
        <translation>Choisis</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>级联个数</source>
        <translation>Appareils</translation>
    </message>
    <message>
        <source>通信口</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>移除</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>只能输入数字!</source>
        <translation>Saisissez uniquement des chiffres !</translation>
    </message>
    <message>
        <source>设备级联个数不能超过20!</source>
        <translation>Impossible de cascader plus de 20 appareils !</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>设备数目不能超过200个！</source>
        <translation>Une conception ne peut contenir plus de 200 appareils !</translation>
    </message>
</context>
<context>
    <name>AdjustRecvingParam</name>
    <message>
        <source>启用18位模式</source>
        <translation>Activer le mode 18 bits</translation>
    </message>
    <message>
        <source>启用CrispView</source>
        <translation>Activer CrispView</translation>
    </message>
    <message>
        <source>颜色参数未能发送：没有连接的设备。</source>
        <translation>Valeurs de couleur non envoyées : aucun appareil connecté.</translation>
    </message>
</context>
<context>
    <name>AdvancedDialog</name>
    <message>
        <source>高级</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>在线状态</source>
        <translation>État en ligne</translation>
    </message>
    <message>
        <source>箱体接收卡序号</source>
        <translation>N° des cartes réceptrices</translation>
    </message>
    <message>
        <source>自动连线</source>
        <translation>Câblage auto</translation>
    </message>
    <message>
        <source>显示网格</source>
        <translation>Afficher la grille</translation>
    </message>
    <message>
        <source>吸附模式</source>
        <translation>Aimantation</translation>
    </message>
    <message>
        <source>箱体边缘吸附</source>
        <translation>Aimanter aux bords</translation>
    </message>
    <message>
        <source>吸附到网格</source>
        <translation>Aimanter à la grille</translation>
    </message>
</context>
<context>
    <name>AdvancedSettingsDialog</name>
    <message>
        <source>常规</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>源类型</source>
        <translation>Type de source</translation>
    </message>
    <message>
        <source>当前源</source>
        <translation>Source actuelle</translation>
    </message>
    <message>
        <source>排布</source>
        <translation>Disposition</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>刷新率</source>
        <translation>Rafraîchissement</translation>
    </message>
    <message>
        <source>位深</source>
        <translation>Profondeur de bits</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>设置失败，请检查设备连接！</source>
        <translation>Échec du réglage. Vérifiez la connexion de l&apos;appareil !</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
</context>
<context>
    <name>AppGuider</name>
    <message>
        <source>功能</source>
        <translation>Fonctions</translation>
    </message>
    <message>
        <source>更多</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>程序已启动。</source>
        <translation>Le programme est déjà en cours d&apos;exécution.</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>新建离线设计</source>
        <translation>Nouvelle conception hors ligne</translation>
    </message>
    <message>
        <source>新建在线设计</source>
        <translation>Nouvelle conception en ligne</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>最近打开</source>
        <translation>Ouverts récemment</translation>
    </message>
    <message>
        <source>设备列表</source>
        <translation>Liste des appareils</translation>
    </message>
    <message>
        <source>正在刷新设备</source>
        <translation>Actualisation des appareils</translation>
    </message>
    <message>
        <source>台</source>
        <translation>×</translation>
    </message>
    <message>
        <source>屏列表</source>
        <translation>Liste des écrans</translation>
    </message>
    <message>
        <source>正在刷新显示屏信息</source>
        <translation>Actualisation des informations d&apos;écran</translation>
    </message>
    <message>
        <source>编辑窗口尚未提供，新设计停在交接处。</source>
        <translation>La fenêtre d&apos;édition n&apos;est pas encore disponible ; la nouvelle conception s&apos;arrête au transfert.</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>工程文件</source>
        <translation>Fichier de projet</translation>
    </message>
    <message>
        <source>是否删除当前历史记录?</source>
        <translation>Supprimer l&apos;entrée d&apos;historique actuelle ?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>K-Relay不支持当前设备的设置!</source>
        <translation>K-Relay ne prend pas en charge les réglages de cet appareil !</translation>
    </message>
    <message>
        <source>屏幕</source>
        <translation>Écran </translation>
    </message>
    <message>
        <source>双击配屏</source>
        <translation>Double-cliquez pour configurer l&apos;écran</translation>
    </message>
    <message>
        <source>编辑窗口尚未提供，显示屏停在交接处。</source>
        <translation>La fenêtre d&apos;édition n&apos;est pas encore disponible ; les écrans s&apos;arrêtent au transfert.</translation>
    </message>
    <message>
        <source>服务已连接</source>
        <translation>Service connecté</translation>
    </message>
    <message>
        <source>服务未连接</source>
        <translation>Service non connecté</translation>
    </message>
    <message>
        <source>服务已退出</source>
        <translation>Le service s&apos;est arrêté</translation>
    </message>
    <message>
        <source>通讯服务未正常运行,请重新启动软件!</source>
        <translation>Le service de communication ne fonctionne pas correctement, redémarrez le logiciel !</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>底层通讯服务退出，操作界面将自动关闭，是否保存当前工程？</source>
        <translation>Le service de communication sous-jacent s&apos;est arrêté et la fenêtre de travail va se fermer. Enregistrer le projet actuel ?</translation>
    </message>
    <message>
        <source>工程文件无法打开。</source>
        <translation>Impossible d&apos;ouvrir le fichier de projet.</translation>
    </message>
    <message>
        <source>配置保存失败：%1</source>
        <translation>Échec de l&apos;enregistrement de la configuration : %1</translation>
    </message>
    <message>
        <source>设置文件 %1 无法读取：%2
本次使用默认设置，最近工程列表为空；原文件不会被覆盖。</source>
        <translation>Impossible de lire le fichier de paramètres %1 : %2
Les paramètres par défaut sont utilisés cette fois et la liste des projets récents est vide ; le fichier lui-même ne sera pas écrasé.</translation>
    </message>
    <message>
        <source>语言设置保存失败：%1</source>
        <translation>Échec de l&apos;enregistrement de la langue : %1</translation>
    </message>
    <message>
        <source>服务未连接：%1</source>
        <translation>Service non connecté : %1</translation>
    </message>
</context>
<context>
    <name>BalanceAdjustDialog</name>
    <message>
        <source>Balanced Adjust</source>
        <translation>Réglage de l&apos;équilibre</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Previous Step</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Next Step</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Reference Batch</source>
        <translation>Référence</translation>
    </message>
    <message>
        <source>Adjustment Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Balanced Match</source>
        <translation>Appariement</translation>
    </message>
    <message>
        <source>Automatic Balanced</source>
        <translation>Équilibre automatique</translation>
    </message>
    <message>
        <source>Component Different</source>
        <translation>Écart des composantes</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Enable Balanced</source>
        <translation>Lancer l&apos;équilibrage</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <source>Staturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Uploading coefficient, please wait.</source>
        <translation>Envoi des coefficients, veuillez patienter.</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Upload correction factor failed.</source>
        <translation>Échec de l&apos;envoi des coefficients de correction.</translation>
    </message>
    <message>
        <source>Failed to convert the adjustment mode.</source>
        <translation>Échec du changement de mode de réglage.</translation>
    </message>
    <message>
        <source>Do you want to withdraw the current adjustment coefficent to the initial value?</source>
        <translation>Rétablir les coefficients actuels à leurs valeurs initiales ?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Whether the screen effect is satisfactory?</source>
        <translation>Le rendu à l&apos;écran est-il satisfaisant ?</translation>
    </message>
    <message>
        <source>Red Component</source>
        <translation>Mélange rouge</translation>
    </message>
    <message>
        <source>Green Component</source>
        <translation>Mélange vert</translation>
    </message>
    <message>
        <source>Blue Component</source>
        <translation>Mélange bleu</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>HSI</source>
        <translation>HSI</translation>
    </message>
</context>
<context>
    <name>BatchItemWidget</name>
    <message>
        <source>固定</source>
        <translation>Fixer</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Renommer</translation>
    </message>
</context>
<context>
    <name>BatchNameDialog</name>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>BatchNameRules</name>
    <message>
        <source>名称不能为空。</source>
        <translation>Le nom ne peut pas être vide.</translation>
    </message>
    <message>
        <source>输入的名称已存在。</source>
        <translation>Le nom saisi existe déjà.</translation>
    </message>
    <message>
        <source>名称不能包含特殊字符。</source>
        <translation>Le nom ne peut pas contenir de caractères spéciaux.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CEIEGraphicsScene</name>
    <message>
        <source>X:%1,Y:%2</source>
        <translation>X : %1 ; Y : %2</translation>
    </message>
    <message>
        <source>W</source>
        <translation>B</translation>
    </message>
    <message>
        <source>W%1K</source>
        <translation>B%1K</translation>
    </message>
</context>
<context>
    <name>CabinetAdvanceInfoFrame</name>
    <message>
        <source>程序版本</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>刷新设备</source>
        <translation>Actualiser l&apos;appareil</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>升级</source>
        <translation>Mettre à niveau</translation>
    </message>
    <message>
        <source>更多</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>流水号</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>灯板详情</source>
        <translation>Détails du module</translation>
    </message>
</context>
<context>
    <name>CabinetButton</name>
    <message>
        <source>%1x%2</source>
        <translation>%1x%2</translation>
    </message>
</context>
<context>
    <name>CabinetEditFrame</name>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>制造商</source>
        <translation>Fabr.</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>来自.rcfgx文件</source>
        <translation>Depuis .rcfgx</translation>
    </message>
    <message>
        <source>宽度</source>
        <translation>Larg.</translation>
    </message>
    <message>
        <source>高度</source>
        <translation>Haut.</translation>
    </message>
    <message>
        <source>更多</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>尺寸</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>宽</source>
        <translation>L</translation>
    </message>
    <message>
        <source>高</source>
        <translation>H</translation>
    </message>
    <message>
        <source>重量</source>
        <translation>Poids</translation>
    </message>
    <message>
        <source>功率</source>
        <translation>Puissance</translation>
    </message>
    <message>
        <source>点间距</source>
        <translation>Pas</translation>
    </message>
    <message>
        <source>电压</source>
        <translation>Tension</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>箱体文件</source>
        <translation>Fichier caisson</translation>
    </message>
    <message>
        <source>文件错误!</source>
        <translation>Erreur de fichier !</translation>
    </message>
    <message>
        <source>箱体规格与当前箱体不符</source>
        <translation>La taille du caisson ne correspond pas au caisson actuel</translation>
    </message>
    <message>
        <source>制造商不能为空!</source>
        <translation>Le fabricant ne doit pas être vide !</translation>
    </message>
    <message>
        <source>制造商只能为数字、字母、下划线、汉字!</source>
        <translation>Le fabricant ne peut contenir que chiffres, lettres, traits de soulignement et caractères chinois !</translation>
    </message>
    <message>
        <source>名称不能为空!</source>
        <translation>Le nom ne doit pas être vide !</translation>
    </message>
    <message>
        <source>当前点间距大小不合理，是否继续？</source>
        <translation>Le pas de pixel semble incohérent. Continuer ?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>箱体库中已有同名的箱体文件，是否替换？</source>
        <translation>La bibliothèque contient déjà un fichier caisson de ce nom. Le remplacer ?</translation>
    </message>
    <message>
        <source>箱体文件无法复制到箱体库</source>
        <translation>Impossible de copier le fichier caisson dans la bibliothèque</translation>
    </message>
    <message>
        <source>箱体名称重复！</source>
        <translation>Nom de caisson en double !</translation>
    </message>
    <message>
        <source>请选择.rcfgx文件</source>
        <translation>Veuillez choisir un fichier .rcfgx</translation>
    </message>
</context>
<context>
    <name>CabinetGridBuilder</name>
    <message>
        <source>没有选择箱体类型。</source>
        <translation>Aucun type de caisson choisi.</translation>
    </message>
    <message>
        <source>箱体尺寸 %1x%2 无效。</source>
        <translation>La taille de caisson %1x%2 n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>箱体列数和行数 %1x%2 无效。</source>
        <translation>%1 colonnes sur %2 rangées de caissons n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>没有选择连线方式。</source>
        <translation>Aucun schéma de câblage choisi.</translation>
    </message>
    <message>
        <source>未知的设备型号 %1。</source>
        <translation>Modèle d&apos;appareil inconnu %1.</translation>
    </message>
    <message>
        <source>设备型号 %1 没有发送口描述。</source>
        <translation>Le modèle d&apos;appareil %1 n&apos;a pas de description de ses sorties.</translation>
    </message>
    <message>
        <source>屏体 %1x%2 过大。</source>
        <translation>L&apos;écran %1x%2 est trop grand.</translation>
    </message>
    <message>
        <source>设备型号 %1 的输出口数 %2 无效。</source>
        <translation>Le modèle d&apos;appareil %1 a un nombre de sorties non valide (%2).</translation>
    </message>
    <message>
        <source>箱体 %1x%2 超出设备最大带载 %3x%4。</source>
        <translation>Un caisson %1x%2 dépasse la charge maximale de l&apos;appareil de %3x%4.</translation>
    </message>
    <message>
        <source>一个箱体 %1x%2 超出一个输出口的带载。</source>
        <translation>Un caisson %1x%2 dépasse la charge d&apos;un port de sortie.</translation>
    </message>
    <message>
        <source>屏体需要 %1 台设备，超过上限 %2。</source>
        <translation>L&apos;écran nécessite %1 appareils, au-delà de la limite de %2.</translation>
    </message>
    <message>
        <source>一个输出口带不下一整列 %1 个箱体，请减小设备最大带载高度。</source>
        <translation>Un port de sortie ne peut porter une colonne entière de %1 caissons ; réduisez la hauteur de charge maximale de l&apos;appareil.</translation>
    </message>
    <message>
        <source>一个输出口带不下一整行 %1 个箱体，请减小设备最大带载宽度。</source>
        <translation>Un port de sortie ne peut porter une rangée entière de %1 caissons ; réduisez la largeur de charge maximale de l&apos;appareil.</translation>
    </message>
</context>
<context>
    <name>CabinetManageFrame</name>
    <message>
        <source>导出选中箱体</source>
        <translation>Exporter les caissons sélectionnés</translation>
    </message>
    <message>
        <source>导出全部箱体</source>
        <translation>Exporter tous les caissons</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>管理箱体</source>
        <translation>Gérer les caissons</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>添加箱体</source>
        <translation>Ajouter un caisson</translation>
    </message>
    <message>
        <source>不支持多个箱体同时修改</source>
        <translation>Impossible de modifier plusieurs caissons à la fois</translation>
    </message>
    <message>
        <source>请选择需要修改的箱体</source>
        <translation>Sélectionnez le caisson à modifier</translation>
    </message>
    <message>
        <source>编辑箱体</source>
        <translation>Modifier le caisson</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>请选择需要删除的箱体</source>
        <translation>Sélectionnez les caissons à supprimer</translation>
    </message>
    <message>
        <source>箱体不能全部删除</source>
        <translation>Impossible de supprimer tous les caissons</translation>
    </message>
    <message>
        <source>是否删除选中箱体</source>
        <translation>Supprimer les caissons sélectionnés ?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>选择目录</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>导出的箱体未包含配置文件</source>
        <translation>Les caissons exportés ne contiennent aucun fichier de configuration</translation>
    </message>
    <message>
        <source>部分箱体文件未能导出</source>
        <translation>Certains fichiers caisson n&apos;ont pas pu être exportés</translation>
    </message>
    <message>
        <source>箱体库保存失败：%1</source>
        <translation>Échec de l&apos;enregistrement de la bibliothèque de caissons : %1</translation>
    </message>
</context>
<context>
    <name>CabinetPropertyFrame</name>
    <message>
        <source>正常显示</source>
        <translation>Affichage normal</translation>
    </message>
    <message>
        <source>红色</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>绿色</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>蓝色</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>白色</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>横线</source>
        <translation>Lignes horizontales</translation>
    </message>
    <message>
        <source>竖线</source>
        <translation>Lignes verticales</translation>
    </message>
    <message>
        <source>斜线</source>
        <translation>Lignes obliques</translation>
    </message>
    <message>
        <source>256灰度</source>
        <translation>256 niveaux de gris</translation>
    </message>
    <message>
        <source>老化</source>
        <translation>Vieillissement</translation>
    </message>
    <message>
        <source>发送卡</source>
        <translation>Carte émettrice</translation>
    </message>
    <message>
        <source>网口号</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>接收卡</source>
        <translation>Carte réceptrice</translation>
    </message>
    <message>
        <source>制造商:</source>
        <translation>Fabricant :</translation>
    </message>
    <message>
        <source>名称:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>重量</source>
        <translation>Poids</translation>
    </message>
    <message>
        <source>功率</source>
        <translation>Puissance</translation>
    </message>
    <message>
        <source>电压</source>
        <translation>Tension</translation>
    </message>
    <message>
        <source>像素宽</source>
        <translation>Largeur en pixels</translation>
    </message>
    <message>
        <source>像素高</source>
        <translation>Hauteur en pixels</translation>
    </message>
    <message>
        <source>箱体宽</source>
        <translation>Largeur du caisson</translation>
    </message>
    <message>
        <source>箱体高</source>
        <translation>Hauteur du caisson</translation>
    </message>
    <message>
        <source>点间距</source>
        <translation>Pas de pixel</translation>
    </message>
    <message>
        <source>制造商</source>
        <translation>Fabricant</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>旋转</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>重定向</source>
        <translation>Rediriger</translation>
    </message>
    <message>
        <source>测试画面</source>
        <translation>Mire de test</translation>
    </message>
    <message>
        <source>映射位置</source>
        <translation>Mappage</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>通信口</source>
        <translation>Port com.</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>旋转中心</source>
        <translation>Centre rot.</translation>
    </message>
    <message>
        <source>对齐</source>
        <translation>Alignement</translation>
    </message>
    <message>
        <source>组合名称</source>
        <translation>Nom du groupe</translation>
    </message>
    <message>
        <source>组合颜色</source>
        <translation>Couleur du groupe</translation>
    </message>
    <message>
        <source>&lt;a style=&apos;color: rgb(210,210,210);&apos; href=&quot;高级/&quot;&gt;高级</source>
        <translation>&lt;a style=&apos;color: rgb(210,210,210);&apos; href=&quot;高级/&quot;&gt;Av.</translation>
    </message>
    <message>
        <source>Beacon</source>
        <translation>Balise</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>unknow</source>
        <translation>inconnu</translation>
    </message>
</context>
<context>
    <name>CabinetSelectionFrame</name>
    <message>
        <source>厂商</source>
        <translation>Fabricant</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
</context>
<context>
    <name>CabinetsAlignmentDialog</name>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>顶端对齐</source>
        <translation>Aligner en haut</translation>
    </message>
    <message>
        <source>底端对齐</source>
        <translation>Aligner en bas</translation>
    </message>
    <message>
        <source>左对齐</source>
        <translation>Aligner à gauche</translation>
    </message>
    <message>
        <source>右对齐</source>
        <translation>Aligner à droite</translation>
    </message>
    <message>
        <source>垂直居中</source>
        <translation>Centrer verticalement</translation>
    </message>
    <message>
        <source>水平居中</source>
        <translation>Centrer horizontalement</translation>
    </message>
    <message>
        <source>对齐方式</source>
        <translation>Alignement</translation>
    </message>
</context>
<context>
    <name>CalcBandFrame</name>
    <message>
        <source>带载</source>
        <translation>Charge</translation>
    </message>
    <message>
        <source>网口</source>
        <translation>Port </translation>
    </message>
</context>
<context>
    <name>CanvasPropertyFrame</name>
    <message>
        <source>单位</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>网格颜色</source>
        <translation>Couleur de la grille</translation>
    </message>
    <message>
        <source>网格宽</source>
        <translation>Largeur de la grille</translation>
    </message>
    <message>
        <source>网格高</source>
        <translation>Hauteur de la grille</translation>
    </message>
    <message>
        <source>显示屏名称</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>禁止编辑</source>
        <translation>Interdire la modification</translation>
    </message>
    <message>
        <source>不能输入</source>
        <translation>Saisie impossible</translation>
    </message>
    <message>
        <source>pix</source>
        <translation>px</translation>
    </message>
</context>
<context>
    <name>ColorAdjustFrame</name>
    <message>
        <source>亮度</source>
        <translation>Lum.</translation>
    </message>
    <message>
        <source>色温</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>自定义色温</source>
        <translation>Température de couleur personnalisée</translation>
    </message>
    <message>
        <source>配置色温表</source>
        <translation>Table temp. couleur</translation>
    </message>
    <message>
        <source>全屏调节</source>
        <translation>Écran entier</translation>
    </message>
    <message>
        <source>设置至默认值</source>
        <translation>Définir par défaut</translation>
    </message>
    <message>
        <source>恢复至默认值</source>
        <translation>Rétablir par défaut</translation>
    </message>
    <message>
        <source>颜色参数未能发送：没有连接的设备。</source>
        <translation>Valeurs de couleur non envoyées : aucun appareil connecté.</translation>
    </message>
    <message>
        <source>色温无法由当前的基色数据计算。</source>
        <translation>La température de couleur ne peut pas être calculée à partir des primaires actuelles.</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
</context>
<context>
    <name>ColourGamutDialog</name>
    <message>
        <source>专家配置文件</source>
        <translation>Fichier de configuration expert</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Luminance</translation>
    </message>
    <message>
        <source>红</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>绿</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>蓝</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>白</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>色域设置</source>
        <translation>Gamut de couleur</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>使能</source>
        <translation>Éditer points</translation>
    </message>
    <message>
        <source>禁用</source>
        <translation>Déplacer vue</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>关闭色域调节</source>
        <translation>Désactiver le réglage du gamut</translation>
    </message>
    <message>
        <source>启用色域调节</source>
        <translation>Activer le réglage du gamut</translation>
    </message>
    <message>
        <source>绘制黑体线和常见色温点</source>
        <translation>Tracer le corps noir et les températures de couleur courantes</translation>
    </message>
    <message>
        <source>原始色域</source>
        <translation>Gamut d&apos;origine</translation>
    </message>
    <message>
        <source>启用色温</source>
        <translation>T° couleur</translation>
    </message>
    <message>
        <source>目标色域</source>
        <translation>Gamut cible</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>固化</source>
        <translation>Mémoriser</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>导出配置文件失败！</source>
        <translation>Échec de l&apos;exportation du fichier de configuration !</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>文件不存在！</source>
        <translation>Le fichier n&apos;existe pas !</translation>
    </message>
    <message>
        <source>载入后当前所有参数将被覆盖，是否继续？</source>
        <translation>Le chargement écrase tous les paramètres actuels. Continuer ?</translation>
    </message>
    <message>
        <source>导入配置文件失败！</source>
        <translation>Échec de l&apos;importation du fichier de configuration !</translation>
    </message>
    <message>
        <source>色域信息“%1”的数值无效，未导入！</source>
        <translation>Le gamut « %1 » contient des valeurs non valides ; il n&apos;a pas été importé !</translation>
    </message>
    <message>
        <source>原始色域的数值无效，未导入！</source>
        <translation>Le gamut d&apos;origine contient des valeurs non valides ; rien n&apos;a été importé !</translation>
    </message>
    <message>
        <source>导入配置文件成功！</source>
        <translation>Fichier de configuration importé !</translation>
    </message>
    <message>
        <source>色域信息保存失败！</source>
        <translation>Échec de l&apos;enregistrement des gamuts !</translation>
    </message>
    <message>
        <source>最多允许添加10个色域信息！</source>
        <translation>10 gamuts au maximum peuvent être ajoutés !</translation>
    </message>
    <message>
        <source>目标色域超出原始色域的范围，请在色域控件上拖动调整目标色域的范围！</source>
        <translation>Le gamut cible sort du gamut d&apos;origine ; faites glisser la cible dans le diagramme pour la corriger !</translation>
    </message>
    <message>
        <source>色域参数无效，无法计算转换系数！</source>
        <translation>Valeurs de gamut non valides ; impossible de calculer les coefficients de conversion !</translation>
    </message>
    <message>
        <source>色域调节设置成功！</source>
        <translation>Réglage du gamut appliqué !</translation>
    </message>
    <message>
        <source>色域调节设置失败！</source>
        <translation>Échec du réglage du gamut !</translation>
    </message>
    <message>
        <source>设置失败！</source>
        <translation>Échec du réglage !</translation>
    </message>
    <message>
        <source>正在刷新，请稍候。</source>
        <translation>Actualisation, veuillez patienter.</translation>
    </message>
    <message>
        <source>获取色彩还原信息失败！</source>
        <translation>Échec de la lecture des informations de restitution des couleurs !</translation>
    </message>
    <message>
        <source>未设置过色彩还原信息，请设置！</source>
        <translation>Aucune information de restitution des couleurs définie ; veuillez la définir !</translation>
    </message>
    <message>
        <source>无在线设备，不允许固化！</source>
        <translation>Aucun appareil en ligne ; mémorisation impossible !</translation>
    </message>
    <message>
        <source>正在固化，请稍候。</source>
        <translation>Mémorisation, veuillez patienter.</translation>
    </message>
    <message>
        <source>固化失败！</source>
        <translation>Échec de la mémorisation !</translation>
    </message>
    <message>
        <source>色域调节固化成功！</source>
        <translation>Réglage du gamut mémorisé !</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Cx</source>
        <translation>Cx</translation>
    </message>
    <message>
        <source>Cy</source>
        <translation>Cy</translation>
    </message>
</context>
<context>
    <name>ColourGamutSerializeController</name>
    <message>
        <source>颜色文件无法生成。</source>
        <translation>Impossible de créer le fichier de couleur.</translation>
    </message>
    <message>
        <source>无法创建文件夹 %1。</source>
        <translation>Impossible de créer le dossier %1.</translation>
    </message>
    <message>
        <source>无法写入文件 %1：%2</source>
        <translation>Impossible d&apos;écrire le fichier %1 : %2</translation>
    </message>
    <message>
        <source>%1 不是文件。</source>
        <translation>%1 n&apos;est pas un fichier.</translation>
    </message>
    <message>
        <source>文件 %1 过大。</source>
        <translation>Le fichier %1 est trop volumineux.</translation>
    </message>
    <message>
        <source>无法读取文件 %1：%2</source>
        <translation>Impossible de lire le fichier %1 : %2</translation>
    </message>
    <message>
        <source>颜色色域文件 %1 无法读取：%2</source>
        <translation>Impossible de lire le fichier de gamut %1 : %2</translation>
    </message>
    <message>
        <source>文件 %1 不存在。</source>
        <translation>Le fichier %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>专家配置文件 %1 无法导入：%2</source>
        <translation>Impossible d&apos;importer le fichier expert %1 : %2</translation>
    </message>
    <message>
        <source>一个屏幕的色域多于 %1 个。</source>
        <translation>Plus de %1 gamuts pour un écran.</translation>
    </message>
    <message>
        <source>文件大于程序写出的任何颜色文件。</source>
        <translation>Le fichier est plus volumineux que tout fichier de couleur écrit par le programme.</translation>
    </message>
    <message>
        <source>文件不是可读的颜色文件（损坏、截断或嵌套过深）。</source>
        <translation>Le fichier n&apos;est pas un fichier de couleur lisible (endommagé, tronqué ou trop imbriqué).</translation>
    </message>
    <message>
        <source>文件中没有色域设置。</source>
        <translation>Le fichier ne contient aucun réglage de gamut.</translation>
    </message>
    <message>
        <source>文件中的屏幕多于 %1 个。</source>
        <translation>Le fichier contient plus de %1 écrans.</translation>
    </message>
    <message>
        <source>文件中没有专家颜色设置。</source>
        <translation>Le fichier ne contient aucun réglage de couleur expert.</translation>
    </message>
</context>
<context>
    <name>ColourGamutWidget</name>
    <message>
        <source>设置失败！</source>
        <translation>Échec du réglage !</translation>
    </message>
    <message>
        <source>色域设置</source>
        <translation>Gamut de couleur</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>不启用</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>目标色域超出原始色域的范围，请在色域控件上拖动调整目标色域的范围！</source>
        <translation>Le gamut cible sort du gamut d&apos;origine ; faites glisser la cible dans le diagramme pour la corriger !</translation>
    </message>
    <message>
        <source>色域参数无效，无法计算转换系数！</source>
        <translation>Valeurs de gamut non valides ; impossible de calculer les coefficients de conversion !</translation>
    </message>
    <message>
        <source>色域调节设置成功！</source>
        <translation>Réglage du gamut appliqué !</translation>
    </message>
</context>
<context>
    <name>ColourPage</name>
    <message>
        <source>正在切换校正类型，请稍候。</source>
        <translation>Changement du type de correction, veuillez patienter.</translation>
    </message>
</context>
<context>
    <name>ControllorProtocolFrame</name>
    <message>
        <source>启用控制</source>
        <translation>Contrôle</translation>
    </message>
    <message>
        <source>协议</source>
        <translation>Protocole</translation>
    </message>
    <message>
        <source>起始地址</source>
        <translation>Adresse</translation>
    </message>
</context>
<context>
    <name>CreateProjectForm</name>
    <message>
        <source>没有选择箱体，不能创建工程。</source>
        <translation>Aucun caisson sélectionné ; impossible de créer le projet.</translation>
    </message>
    <message>
        <source>一般模式</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>智能模式</source>
        <translation>Intelligent</translation>
    </message>
    <message>
        <source>2.箱体选择</source>
        <translation>2. Choix du caisson</translation>
    </message>
    <message>
        <source>普通模式</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>3.箱体选择</source>
        <translation>3. Choix du caisson</translation>
    </message>
    <message>
        <source>4.屏体大小</source>
        <translation>4. Taille de l&apos;écran</translation>
    </message>
    <message>
        <source>5.设备最大带载</source>
        <translation>5. Charge max. de l&apos;appareil</translation>
    </message>
    <message>
        <source>6.连线方式</source>
        <translation>6. Câblage</translation>
    </message>
    <message>
        <source>3.屏体大小</source>
        <translation>3. Taille de l&apos;écran</translation>
    </message>
    <message>
        <source>4.设备最大带载</source>
        <translation>4. Charge max. de l&apos;appareil</translation>
    </message>
    <message>
        <source>5.连线方式</source>
        <translation>5. Câblage</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>创建项目</source>
        <translation>Créer un projet</translation>
    </message>
    <message>
        <source>1.项目名称</source>
        <translation>1. Nom du projet</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>路径</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>箱体管理</source>
        <translation>Caissons</translation>
    </message>
    <message>
        <source>2.设备选择</source>
        <translation>2. Appareil</translation>
    </message>
    <message>
        <source>最大宽度</source>
        <translation>Largeur max.</translation>
    </message>
    <message>
        <source>最大高度</source>
        <translation>Hauteur max.</translation>
    </message>
    <message>
        <source>自动连线</source>
        <translation>Câblage auto</translation>
    </message>
    <message>
        <source>超出最优带载</source>
        <translation>Dépasse la charge optimale</translation>
    </message>
    <message>
        <source>选择目录</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>名称不能为空!</source>
        <translation>Le nom ne doit pas être vide !</translation>
    </message>
    <message>
        <source>名称只能为数字、字母、下划线、汉字!</source>
        <translation>Le nom ne peut contenir que chiffres, lettres, traits de soulignement et caractères chinois !</translation>
    </message>
    <message>
        <source>路径不能为空!</source>
        <translation>Le dossier ne doit pas être vide !</translation>
    </message>
    <message>
        <source>路径不存在!</source>
        <translation>Le dossier n&apos;existe pas !</translation>
    </message>
    <message>
        <source>工程文件 %1 已存在，是否替换？</source>
        <translation>Le fichier de projet %1 existe déjà. Le remplacer ?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>工程</source>
        <translation>Projet</translation>
    </message>
</context>
<context>
    <name>CreateScreenSizeFrame</name>
    <message>
        <source>箱体列数</source>
        <translation>Colonnes de caissons</translation>
    </message>
    <message>
        <source>箱体行数</source>
        <translation>Rangées de caissons</translation>
    </message>
</context>
<context>
    <name>CustomAdjustBrightness</name>
    <message>
        <source>R亮度</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>G亮度</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>B亮度</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>同步</source>
        <translation>Synchro</translation>
    </message>
    <message>
        <source>颜色参数未能发送：没有连接的设备。</source>
        <translation>Valeurs de couleur non envoyées : aucun appareil connecté.</translation>
    </message>
</context>
<context>
    <name>CustomAdjustGain</name>
    <message>
        <source>R增益</source>
        <translation>Gain R</translation>
    </message>
    <message>
        <source>G增益</source>
        <translation>Gain G</translation>
    </message>
    <message>
        <source>B增益</source>
        <translation>Gain B</translation>
    </message>
    <message>
        <source>同步</source>
        <translation>Synchro</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>增益值无法由当前的芯片计算。</source>
        <translation>Le gain ne peut pas être calculé pour la puce de commande actuelle.</translation>
    </message>
    <message>
        <source>颜色参数未能发送：没有连接的设备。</source>
        <translation>Valeurs de couleur non envoyées : aucun appareil connecté.</translation>
    </message>
</context>
<context>
    <name>DataListGet</name>
    <message>
        <source>外部音频</source>
        <translation>Audio externe</translation>
    </message>
</context>
<context>
    <name>DeviceControl</name>
    <message>
        <source>旋转</source>
        <translation>Pivoter</translation>
    </message>
    <message>
        <source>偏移</source>
        <translation>Décalage</translation>
    </message>
</context>
<context>
    <name>DeviceTable</name>
    <message>
        <source>网口</source>
        <translation>Port </translation>
    </message>
</context>
<context>
    <name>DeviceToolWidget</name>
    <message>
        <source>重连设备</source>
        <translation>Reconnecter</translation>
    </message>
    <message>
        <source>刷新设备</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>热备份</source>
        <translation>Sauvegarde à chaud</translation>
    </message>
    <message>
        <source>亮暗线</source>
        <translation>Joints</translation>
    </message>
    <message>
        <source>测试画面</source>
        <translation>Mires</translation>
    </message>
    <message>
        <source>恢复出厂</source>
        <translation>Réglages usine</translation>
    </message>
    <message>
        <source>亮度调节</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>多批次调节</source>
        <translation>Multi-lots</translation>
    </message>
    <message>
        <source>亮暗线恢复</source>
        <translation>Rétablir joints</translation>
    </message>
</context>
<context>
    <name>DevicesMacthing</name>
    <message>
        <source>匹配设备</source>
        <translation>Apparier les appareils</translation>
    </message>
    <message>
        <source>离线设备</source>
        <translation>Appareils hors ligne</translation>
    </message>
    <message>
        <source>在线设备</source>
        <translation>Appareils en ligne</translation>
    </message>
    <message numerus="yes">
        <source>台</source>
        <translation>
            <numerusform>unité</numerusform>
            <numerusform>unités</numerusform>
        </translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>该端口下设备已经被匹配，不能再次匹配！</source>
        <translation>Les appareils de ce port sont déjà appariés et ne peuvent pas l&apos;être à nouveau !</translation>
    </message>
    <message>
        <source>不同设备类型不能匹配！</source>
        <translation>Des appareils de types différents ne peuvent pas être appariés !</translation>
    </message>
    <message>
        <source>该设备已经被匹配！</source>
        <translation>Cet appareil est déjà apparié !</translation>
    </message>
    <message>
        <source>在线端口下的设备少于离线端口下的设备，不能匹配！</source>
        <translation>Le port en ligne a moins d&apos;appareils que le port hors ligne ; appariement impossible !</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>Dialog_Processing</name>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>是否取消当前操作?</source>
        <translation>Annuler l&apos;opération en cours ?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>EditToolWidget</name>
    <message>
        <source>视图</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>箱体走线</source>
        <translation>Câblage des caissons</translation>
    </message>
    <message>
        <source>删除连接</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>固化</source>
        <translation>Mémoriser</translation>
    </message>
</context>
<context>
    <name>EquipmentProperty</name>
    <message>
        <source>型号</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>端口号</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>网口数</source>
        <translation>Ports réseau</translation>
    </message>
    <message>
        <source>固件</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>映射</source>
        <translation>Mappage</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>&lt;a style=&apos;color: rgb(210,210,210);font: SimSun Arial;&apos; href=&quot;高级/&quot;&gt;高级</source>
        <translation>&lt;a style=&apos;color: rgb(210,210,210);font: SimSun Arial;&apos; href=&quot;高级/&quot;&gt;Avancé</translation>
    </message>
    <message>
        <source>&lt;a style=&apos;color: rgb(210,210,210);&apos; href=&quot;高级/&quot;&gt;高级</source>
        <translation>&lt;a style=&apos;color: rgb(210,210,210);&apos; href=&quot;高级/&quot;&gt;Avancé</translation>
    </message>
</context>
<context>
    <name>ExportImage</name>
    <message>
        <source>导出</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>泰斯美特显示技术</source>
        <translation>Tessmate Display Technology</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>正视图</source>
        <translation>Vue de face</translation>
    </message>
    <message>
        <source>背视图</source>
        <translation>Vue de dos</translation>
    </message>
    <message>
        <source>存储路径</source>
        <translation>Chemin d&apos;enregistrement</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>设备连接及颜色标识表</source>
        <translation>Connexions et couleurs des appareils</translation>
    </message>
    <message>
        <source>设备冗余关系表</source>
        <translation>Redondance des appareils</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>公司名称</source>
        <translation>Nom de la société</translation>
    </message>
    <message>
        <source>公司logo</source>
        <translation>Logo de la société</translation>
    </message>
    <message>
        <source>推荐尺寸4:1</source>
        <translation>Recommandé 4:1</translation>
    </message>
    <message>
        <source>启用水印</source>
        <translation>Filigrane</translation>
    </message>
    <message>
        <source>箱体颜色</source>
        <translation>Couleurs des caissons</translation>
    </message>
    <message>
        <source>接口</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>设备名称</source>
        <translation>Nom de l&apos;appareil</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>设备名-ID</source>
        <translation>Appareil-ID</translation>
    </message>
    <message>
        <source>通信口</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>选择目录</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>文件夹 </source>
        <translation>Le dossier </translation>
    </message>
    <message>
        <source> 已存在，是否替换？</source>
        <translation> existe déjà. Le remplacer ?</translation>
    </message>
    <message>
        <source>保留两者</source>
        <translation>Conserver les deux</translation>
    </message>
    <message>
        <source>替换</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>请选择保存路径！</source>
        <translation>Veuillez choisir un chemin d&apos;enregistrement !</translation>
    </message>
    <message>
        <source>公司名称为空，是否继续？</source>
        <translation>Le nom de la société est vide. Continuer ?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>公司名字输入过长，请重新输入！</source>
        <translation>Le nom de la société est trop long. Veuillez le ressaisir !</translation>
    </message>
    <message>
        <source>公司logo为空，是否继续？</source>
        <translation>Le logo de la société est vide. Continuer ?</translation>
    </message>
    <message>
        <source>正在导出设备及屏体信息，请稍候。</source>
        <translation>Exportation des appareils et des écrans, veuillez patienter.</translation>
    </message>
    <message>
        <source>已导出到目录</source>
        <translation>Exporté vers </translation>
    </message>
    <message>
        <source>设备关系表导出失败</source>
        <translation>Impossible d&apos;exporter les tableaux des appareils</translation>
    </message>
    <message>
        <source>屏体图导出失败</source>
        <translation>Impossible d&apos;exporter les images des écrans</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Appareils</translation>
    </message>
    <message>
        <source>屏幕</source>
        <translation>Écran </translation>
    </message>
    <message>
        <source>导出图片已超出限定尺寸5000*5000，将被压缩处理，是否继续？</source>
        <translation>: l&apos;image dépasse 5000*5000 et sera réduite. Continuer ?</translation>
    </message>
    <message>
        <source>标题 : </source>
        <translation>Titre : </translation>
    </message>
    <message>
        <source>日期 : </source>
        <translation>Date : </translation>
    </message>
    <message>
        <source>注：</source>
        <translation>Remarques :</translation>
    </message>
    <message>
        <source>C-发送卡序号</source>
        <translation>C - carte émettrice</translation>
    </message>
    <message>
        <source>P-网口序号</source>
        <translation>P - port de sortie</translation>
    </message>
    <message>
        <source>RV-接收卡序号</source>
        <translation>RV - carte réceptrice</translation>
    </message>
    <message>
        <source>A-旋转角度</source>
        <translation>A - angle de rotation</translation>
    </message>
    <message>
        <source>WH-箱体大小</source>
        <translation>WH - taille du caisson</translation>
    </message>
    <message>
        <source>压缩比例</source>
        <translation>Échelle</translation>
    </message>
    <message>
        <source>屏体带载：</source>
        <translation>Charge de l&apos;écran : </translation>
    </message>
    <message>
        <source>实际带载像素点：</source>
        <translation>Pixels chargés : </translation>
    </message>
    <message>
        <source>实际带载像素宽：</source>
        <translation>Largeur chargée : </translation>
    </message>
    <message>
        <source>实际带载像素高：</source>
        <translation>Hauteur chargée : </translation>
    </message>
    <message>
        <source>电压：</source>
        <translation>Tension : </translation>
    </message>
    <message>
        <source>重量：</source>
        <translation>Poids : </translation>
    </message>
    <message>
        <source>尺寸：</source>
        <translation>Taille : </translation>
    </message>
    <message>
        <source>%1px</source>
        <translation>%1 px</translation>
    </message>
    <message>
        <source>%1V</source>
        <translation>%1 V</translation>
    </message>
    <message>
        <source>%1kg</source>
        <translation>%1 kg</translation>
    </message>
    <message>
        <source>%1mm * %2mm</source>
        <translation>%1 mm × %2 mm</translation>
    </message>
</context>
<context>
    <name>FaultReportDialog</name>
    <message>
        <source>程序异常退出</source>
        <translation>Le programme s&apos;est arrêté de manière inattendue</translation>
    </message>
    <message>
        <source>程序异常退出，崩溃报告已保存到：</source>
        <translation>Le programme s&apos;est arrêté de manière inattendue. Le rapport d&apos;incident a été enregistré dans :</translation>
    </message>
    <message>
        <source>程序：%1  版本：%2  启动时间：%3</source>
        <translation>Programme : %1  Version : %2  Démarré : %3</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>GraphicalHotBackup</name>
    <message>
        <source>热备份</source>
        <translation>Sauvegarde à chaud</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>自适应</source>
        <translation>Ajuster</translation>
    </message>
    <message>
        <source>删除所有设备</source>
        <translation>Supprimer tous les appareils</translation>
    </message>
    <message>
        <source>删除所有数据</source>
        <translation>Supprimer toutes les données</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Appareils</translation>
    </message>
    <message>
        <source>备注：</source>
        <translation>Légende :</translation>
    </message>
    <message>
        <source>高级模式</source>
        <translation>Mode avancé</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>提示：同一个端口的设备才能进行设备间备份</source>
        <translation>Remarque : seuls les appareils d&apos;un même port peuvent se secourir mutuellement</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>向下还原</source>
        <translation>Niveau inférieur</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>部分备份信息无法图形显示，应用时保持不变。</source>
        <translation>Certaines entrées de sauvegarde ne peuvent pas être dessinées ; l&apos;application les laisse inchangées.</translation>
    </message>
    <message>
        <source>主网口掉线</source>
        <translation>Port principal hors ligne</translation>
    </message>
    <message>
        <source>备份网口启用</source>
        <translation>Port de secours utilisé</translation>
    </message>
    <message>
        <source>主备份设备</source>
        <translation>Appareil maître</translation>
    </message>
    <message>
        <source>从备份设备</source>
        <translation>Appareil esclave</translation>
    </message>
    <message>
        <source>正在刷新网口状态，请稍候。</source>
        <translation>Actualisation de l&apos;état des ports, veuillez patienter.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>编辑区无设备！</source>
        <translation>Aucun appareil dans la zone d&apos;édition !</translation>
    </message>
    <message>
        <source>是否删除所有设备？</source>
        <translation>Supprimer tous les appareils ?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>设备未备份，无备份数据！</source>
        <translation>Les appareils ne sont pas sauvegardés ; aucune donnée de sauvegarde !</translation>
    </message>
    <message>
        <source>是否清除所有备份数据？</source>
        <translation>Effacer toutes les données de sauvegarde ?</translation>
    </message>
</context>
<context>
    <name>HelpToolWidget</name>
    <message>
        <source>测试工具</source>
        <translation>Outil de test</translation>
    </message>
    <message>
        <source>用户手册</source>
        <translation>Guide de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>À propos</translation>
    </message>
</context>
<context>
    <name>HotBackUpDialog</name>
    <message>
        <source>热备份</source>
        <translation>Sauvegarde à chaud</translation>
    </message>
    <message>
        <source>通信口</source>
        <translation>Port com.</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>主发送卡序号</source>
        <translation>N° carte principale</translation>
    </message>
    <message>
        <source>主网口序号</source>
        <translation>N° port principal</translation>
    </message>
    <message>
        <source>备份发送卡序号</source>
        <translation>N° carte de secours</translation>
    </message>
    <message>
        <source>备份网口序号</source>
        <translation>N° port de secours</translation>
    </message>
    <message>
        <source>双击编辑</source>
        <translation>Double-cliquez pour modifier</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>简洁模式</source>
        <translation>Mode simple</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>无选中项！</source>
        <translation>Aucune sélection !</translation>
    </message>
    <message>
        <source>是否删除选中项？</source>
        <translation>Supprimer les éléments sélectionnés ?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>是否清空当前热备份信息？</source>
        <translation>Effacer les informations de sauvegarde à chaud actuelles ?</translation>
    </message>
    <message>
        <source>第%1行：%2</source>
        <translation>Ligne %1 : %2</translation>
    </message>
    <message>
        <source>通信口%1的修改尚未应用，请切换到该通信口后再应用。</source>
        <translation>Les modifications du port com. %1 ne sont pas encore appliquées ; passez sur ce port et appliquez-les.</translation>
    </message>
</context>
<context>
    <name>HotBackUpGuiderWidget</name>
    <message>
        <source>上一张</source>
        <translation>Précédente</translation>
    </message>
    <message>
        <source>下一张</source>
        <translation>Suivante</translation>
    </message>
    <message>
        <source>下次不再提示</source>
        <translation>Ne plus afficher</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Étape suivante</translation>
    </message>
    <message>
        <source>添加设备</source>
        <translation>Ajouter des appareils</translation>
    </message>
    <message>
        <source>点击左侧设备区设备条，添加至右侧编辑区。</source>
        <translation>Cliquez sur une barre d&apos;appareil dans la zone de gauche pour l&apos;ajouter à la zone d&apos;édition à droite.</translation>
    </message>
    <message>
        <source>设备内备份</source>
        <translation>Sauvegarde interne à un appareil</translation>
    </message>
    <message>
        <source>点击右侧编辑区设备右上角备份按钮，进入设备内备份状态。</source>
        <translation>Cliquez sur le bouton de sauvegarde en haut à droite d&apos;un appareil de la zone d&apos;édition pour secourir des ports au sein de cet appareil.</translation>
    </message>
    <message>
        <source>设备内备份2</source>
        <translation>Sauvegarde interne à un appareil (2)</translation>
    </message>
    <message>
        <source>将设备编辑区网口图标拖动至当前设备备份区域，进入设备内备份状态。</source>
        <translation>Faites glisser une icône de port d&apos;un appareil de la zone d&apos;édition sur la zone de sauvegarde du même appareil pour secourir des ports au sein de cet appareil.</translation>
    </message>
    <message>
        <source>设备间备份</source>
        <translation>Sauvegarde entre appareils</translation>
    </message>
    <message>
        <source>将右侧编辑区一设备拖拽至同一通信口下其它设备上，进入设备间备份状态。</source>
        <translation>Faites glisser un appareil de la zone d&apos;édition sur un autre appareil du même port de communication pour une sauvegarde entre appareils.</translation>
    </message>
    <message>
        <source>设备间备份2</source>
        <translation>Sauvegarde entre appareils (2)</translation>
    </message>
    <message>
        <source>将设备编辑区网口图标拖动至同一通信口下其它设备上，进入设备间备份状态。</source>
        <translation>Faites glisser une icône de port d&apos;un appareil de la zone d&apos;édition sur un autre appareil du même port de communication pour une sauvegarde entre appareils.</translation>
    </message>
    <message>
        <source>切换主从设备状态</source>
        <translation>Permuter maître et esclave</translation>
    </message>
    <message>
        <source>点击右侧编辑区设备右侧切换按钮，设置单独为主或单独为从。</source>
        <translation>Cliquez sur le bouton de permutation à droite d&apos;un appareil de la zone d&apos;édition pour le rendre uniquement maître ou uniquement esclave.</translation>
    </message>
</context>
<context>
    <name>HotBackupDeviceWidget</name>
    <message>
        <source>备份</source>
        <translation>Sauvegarde</translation>
    </message>
    <message>
        <source>删除设备</source>
        <translation>Supprimer l&apos;appareil</translation>
    </message>
    <message>
        <source>设为主设备</source>
        <translation>Définir comme appareil maître</translation>
    </message>
    <message>
        <source>取消备份</source>
        <translation>Annuler la sauvegarde</translation>
    </message>
    <message>
        <source>（已配屏）</source>
        <translation>(écran configuré)</translation>
    </message>
    <message>
        <source>设为从设备</source>
        <translation>Définir comme appareil esclave</translation>
    </message>
    <message>
        <source>Port Name: </source>
        <translation>Nom du port : </translation>
    </message>
    <message>
        <source>Device ID: </source>
        <translation>ID de l&apos;appareil : </translation>
    </message>
    <message>
        <source>BackUp PortID: </source>
        <translation>ID du port de secours : </translation>
    </message>
</context>
<context>
    <name>HotBackupExchangeItem</name>
    <message>
        <source>主设备的网口已配屏，它只能做主设备：主从不能交换。</source>
        <translation>L&apos;appareil maître alimente un écran par ses ports et ne peut être que maître : maître et esclave ne peuvent pas être échangés.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>HotBackupRowRules</name>
    <message>
        <source>设备不存在!</source>
        <translation>L&apos;appareil n&apos;existe pas !</translation>
    </message>
    <message>
        <source>只能输入数字!</source>
        <translation>Saisissez uniquement des chiffres !</translation>
    </message>
    <message>
        <source>主发送卡不存在!</source>
        <translation>La carte émettrice principale n&apos;existe pas !</translation>
    </message>
    <message>
        <source>备份发送卡不存在!</source>
        <translation>La carte émettrice de secours n&apos;existe pas !</translation>
    </message>
    <message>
        <source>主网口信息不能与备份网口信息相同!</source>
        <translation>Le port principal doit différer du port de secours !</translation>
    </message>
    <message>
        <source>主网口序号已超过主发送卡网口总数!</source>
        <translation>Le n° de port principal dépasse le nombre de ports de la carte émettrice principale !</translation>
    </message>
    <message>
        <source>备份网口序号已超过备份发送卡网口总数!</source>
        <translation>Le n° de port de secours dépasse le nombre de ports de la carte émettrice de secours !</translation>
    </message>
    <message>
        <source>网口数为1的发送卡不能备份!</source>
        <translation>Une carte émettrice à un seul port ne peut pas participer à une sauvegarde !</translation>
    </message>
    <message>
        <source>备份网口已配屏!</source>
        <translation>Le port de secours porte déjà des caissons !</translation>
    </message>
    <message>
        <source>该冗余信息已存在，请重新填写!</source>
        <translation>Cette entrée de redondance existe déjà, veuillez la ressaisir !</translation>
    </message>
    <message>
        <source>备份发送卡不能作为主发送卡!</source>
        <translation>Une carte émettrice de secours ne peut pas être carte émettrice principale !</translation>
    </message>
    <message>
        <source>主发送卡不能作为备份发送卡!</source>
        <translation>Une carte émettrice principale ne peut pas être carte émettrice de secours !</translation>
    </message>
    <message>
        <source>主网口信息已在列表中!</source>
        <translation>Le port principal est déjà dans la liste !</translation>
    </message>
    <message>
        <source>备份网口信息已在列表中!</source>
        <translation>Le port de secours est déjà dans la liste !</translation>
    </message>
</context>
<context>
    <name>InputParamAdjustFrame</name>
    <message>
        <source>对比度</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>色调</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <source>饱和度</source>
        <translation>Saturation</translation>
    </message>
</context>
<context>
    <name>LanguageSelectedDialog</name>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Langue</translation>
    </message>
</context>
<context>
    <name>LineEdit</name>
    <message>
        <source>提示：不支持此键作为快捷键.</source>
        <translation>Information : cette touche n&apos;est pas prise en charge comme raccourci.</translation>
    </message>
    <message>
        <source>提示：此键重复设置.</source>
        <translation>Information : cette touche est déjà attribuée.</translation>
    </message>
</context>
<context>
    <name>LoadingDialog</name>
    <message>
        <source>loading...</source>
        <translation>chargement...</translation>
    </message>
    <message>
        <source>版权所有 © Tessmate。保留所有权利。</source>
        <translation>Copyright © Tessmate. Tous droits réservés.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>高级</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>监控</source>
        <translation>Surveillance</translation>
    </message>
    <message>
        <source>正常显示</source>
        <translation>Affichage normal</translation>
    </message>
    <message>
        <source>红色</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>绿色</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>蓝色</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>白色</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>横线</source>
        <translation>Lignes horizontales</translation>
    </message>
    <message>
        <source>竖线</source>
        <translation>Lignes verticales</translation>
    </message>
    <message>
        <source>斜线</source>
        <translation>Lignes obliques</translation>
    </message>
    <message>
        <source>256灰度</source>
        <translation>256 niveaux de gris</translation>
    </message>
    <message>
        <source>老化</source>
        <translation>Vieillissement</translation>
    </message>
    <message>
        <source>冻结画面</source>
        <translation>Figer l&apos;image</translation>
    </message>
    <message>
        <source>黑屏</source>
        <translation>Écran noir</translation>
    </message>
    <message>
        <source>工程</source>
        <translation>Projet</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>正视图</source>
        <translation>Vue de face</translation>
    </message>
    <message>
        <source>背视图</source>
        <translation>Vue de dos</translation>
    </message>
    <message>
        <source>带载正常</source>
        <translation>Charge normale</translation>
    </message>
    <message>
        <source>输出口</source>
        <translation>Port de sortie</translation>
    </message>
    <message>
        <source>屏幕</source>
        <translation>Écran</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>关闭校正</source>
        <translation>Correction désactivée</translation>
    </message>
    <message>
        <source>色度校正</source>
        <translation>Correction de chromaticité</translation>
    </message>
    <message>
        <source>亮度校正</source>
        <translation>Correction de luminosité</translation>
    </message>
    <message>
        <source>此功能尚未提供。</source>
        <translation>Cette fonction n&apos;est pas encore disponible.</translation>
    </message>
    <message>
        <source>添加设备</source>
        <translation>Ajouter des appareils</translation>
    </message>
    <message>
        <source>清除所有设备</source>
        <translation>Effacer tous les appareils</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>没有选择箱体，不能创建工程。</source>
        <translation>Aucun caisson sélectionné ; impossible de créer le projet.</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>当前屏已禁止编辑，不能添加箱体。</source>
        <translation>La modification de cet écran est interdite ; impossible d&apos;ajouter des caissons.</translation>
    </message>
    <message>
        <source>画布</source>
        <translation>Canevas</translation>
    </message>
    <message>
        <source>个输出口超出带载</source>
        <translation> ports de sortie en surcharge</translation>
    </message>
    <message>
        <source>箱体管理</source>
        <translation>Caissons</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>批量添加</source>
        <translation>Ajout en lot</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>向下还原</source>
        <translation>Niveau inférieur</translation>
    </message>
    <message>
        <source>校正类型</source>
        <translation>Type de correction</translation>
    </message>
    <message>
        <source>最多只能创建256个屏幕。</source>
        <translation>256 écrans au maximum peuvent être créés.</translation>
    </message>
    <message>
        <source>屏幕 </source>
        <translation>Écran </translation>
    </message>
    <message>
        <source>是否要删除</source>
        <translation>Supprimer </translation>
    </message>
    <message>
        <source>是</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>行数：</source>
        <translation>Rangées :</translation>
    </message>
    <message>
        <source>列数：</source>
        <translation>Colonnes :</translation>
    </message>
    <message>
        <source>大小：</source>
        <translation>Taille :</translation>
    </message>
    <message>
        <source>在线设备不足，部分箱体未连线。</source>
        <translation>Pas assez d&apos;appareils en ligne ; certains caissons ne sont pas câblés.</translation>
    </message>
    <message>
        <source>程序启动失败!</source>
        <translation>Le programme n&apos;a pas pu démarrer !</translation>
    </message>
    <message>
        <source>没有找到计算器程序!</source>
        <translation>Aucune calculatrice trouvée !</translation>
    </message>
    <message>
        <source>测试工具不存在!</source>
        <translation>L&apos;outil de test n&apos;existe pas !</translation>
    </message>
    <message>
        <source>帮助文档不存在!</source>
        <translation>Le guide de l&apos;utilisateur n&apos;existe pas !</translation>
    </message>
    <message>
        <source>打开帮助文档失败!</source>
        <translation>Impossible d&apos;ouvrir le guide de l&apos;utilisateur !</translation>
    </message>
    <message>
        <source>通信设置</source>
        <translation>Communication</translation>
    </message>
    <message>
        <source>账户设置</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>用户手册</source>
        <translation>Guide de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>设备已变更，请重新连接，重新连接请单击此处，取消请关闭。</source>
        <translation>Les appareils ont changé. Cliquez ici pour reconnecter, ou fermez pour annuler.</translation>
    </message>
    <message>
        <source>设备同一网口下的接收卡，不能设置在不同的显示屏中!</source>
        <translation>Les cartes réceptrices d&apos;un même port de sortie d&apos;un appareil ne peuvent pas être sur des écrans différents !</translation>
    </message>
    <message>
        <source>请配置显示屏</source>
        <translation>Veuillez configurer un écran</translation>
    </message>
    <message>
        <source>固件操作正在进行，请稍候</source>
        <translation>Opération firmware en cours, veuillez patienter</translation>
    </message>
    <message>
        <source>未选中要回读固件程序版本信息的箱体</source>
        <translation>Aucun caisson sélectionné pour relire la version du firmware</translation>
    </message>
    <message>
        <source>固件程序版本信息回读只支持单个箱体操作</source>
        <translation>La relecture de la version du firmware ne fonctionne que sur un seul caisson</translation>
    </message>
    <message>
        <source>所选箱体未连线，不能进行固件操作</source>
        <translation>Le caisson sélectionné n&apos;est pas câblé ; opérations firmware impossibles</translation>
    </message>
    <message>
        <source>正在回读接收卡固件版本信息，请稍侯...</source>
        <translation>Relecture de la version du firmware de la carte réceptrice, veuillez patienter...</translation>
    </message>
    <message>
        <source>固件程序版本信息回读成功</source>
        <translation>Version du firmware relue avec succès</translation>
    </message>
    <message>
        <source>固件程序版本信息回读失败</source>
        <translation>Échec de la relecture de la version du firmware</translation>
    </message>
    <message>
        <source>未选中要回读固件程序的箱体</source>
        <translation>Aucun caisson sélectionné pour relire le firmware</translation>
    </message>
    <message>
        <source>固件程序回读只支持单个箱体操作</source>
        <translation>La relecture du firmware ne fonctionne que sur un seul caisson</translation>
    </message>
    <message>
        <source>当前接收卡不支持固件程序回读</source>
        <translation>La carte réceptrice actuelle ne prend pas en charge la relecture du firmware</translation>
    </message>
    <message>
        <source>保存固件程序</source>
        <translation>Enregistrer le programme firmware</translation>
    </message>
    <message>
        <source>接收卡固件程序回读成功</source>
        <translation>Firmware de la carte réceptrice relu avec succès</translation>
    </message>
    <message>
        <source>固件程序共%1个文件，当前回读第%2个，回读进度：%3%</source>
        <translation>Firmware de %1 fichiers : relecture du fichier %2, progression %3%</translation>
    </message>
    <message>
        <source>固件程序共%1个文件，当前升级第%2个，升级进度：%3%</source>
        <translation>Firmware de %1 fichiers : mise à niveau du fichier %2, progression %3%</translation>
    </message>
    <message>
        <source>接收卡固件程序回读失败</source>
        <translation>Échec de la relecture du firmware de la carte réceptrice</translation>
    </message>
    <message>
        <source>未选中箱体</source>
        <translation>Aucun caisson sélectionné</translation>
    </message>
    <message>
        <source>当前操作只支持单个箱体</source>
        <translation>Cette opération ne fonctionne que sur un seul caisson</translation>
    </message>
    <message>
        <source>接收卡序列号回读成功</source>
        <translation>Numéro de série de la carte réceptrice relu avec succès</translation>
    </message>
    <message>
        <source>接收卡序列号回读失败</source>
        <translation>Échec de la relecture du numéro de série de la carte réceptrice</translation>
    </message>
    <message>
        <source>未选中要升级固件程序的箱体</source>
        <translation>Aucun caisson sélectionné pour la mise à niveau du firmware</translation>
    </message>
    <message>
        <source>当前选择路径文件为空或者路径有误</source>
        <translation>Le chemin sélectionné est vide ou erroné</translation>
    </message>
    <message>
        <source>当前选择程序包不匹配</source>
        <translation>Le paquet de programme sélectionné ne correspond pas</translation>
    </message>
    <message>
        <source>接收卡固件程序更新失败</source>
        <translation>Échec de la mise à jour du firmware de la carte réceptrice</translation>
    </message>
    <message>
        <source>接收卡固件程序更新成功</source>
        <translation>Firmware de la carte réceptrice mis à jour avec succès</translation>
    </message>
    <message>
        <source>设备正在刷新中，请稍等</source>
        <translation>Actualisation de l&apos;appareil en cours, veuillez patienter</translation>
    </message>
    <message>
        <source>正在读取硬件信息...</source>
        <translation>Lecture des informations matérielles...</translation>
    </message>
    <message>
        <source>刷新设备数据失败！</source>
        <translation>Échec de l&apos;actualisation des données de l&apos;appareil !</translation>
    </message>
    <message>
        <source>鼠标滚动可操作</source>
        <translation>Utilisez la molette de la souris</translation>
    </message>
    <message>
        <source>正在重新连接设备...</source>
        <translation>Reconnexion des appareils...</translation>
    </message>
    <message>
        <source>重新连接设备失败！</source>
        <translation>Échec de la reconnexion des appareils !</translation>
    </message>
    <message>
        <source>重新连接设备成功。</source>
        <translation>Les appareils ont été reconnectés.</translation>
    </message>
    <message>
        <source>是否要删除离线设备？</source>
        <translation>Supprimer l&apos;appareil hors ligne ?</translation>
    </message>
    <message>
        <source>是否要删除所有离线设备？</source>
        <translation>Supprimer tous les appareils hors ligne ?</translation>
    </message>
    <message>
        <source>实时数据发送失败!</source>
        <translation>Échec de l&apos;envoi des données en temps réel !</translation>
    </message>
    <message>
        <source>设备同一网口下的接收卡,不能设置在不同的显示屏中,实时数据发送失败!</source>
        <translation>Les cartes réceptrices d&apos;un même port de sortie d&apos;un appareil ne peuvent pas être sur des écrans différents ; échec de l&apos;envoi en temps réel !</translation>
    </message>
    <message>
        <source>发送并固化备份信息到硬件成功!</source>
        <translation>Les informations de sauvegarde ont été envoyées au matériel et mémorisées !</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>发送并固化备份信息到硬件失败!</source>
        <translation>Échec de l&apos;envoi et de la mémorisation des informations de sauvegarde dans le matériel !</translation>
    </message>
    <message>
        <source>维修模式关闭失败</source>
        <translation>Échec de la fermeture du mode maintenance</translation>
    </message>
    <message>
        <source>维修模式打开失败</source>
        <translation>Échec de l&apos;ouverture du mode maintenance</translation>
    </message>
    <message>
        <source>所选箱体的接收卡不支持旋转。</source>
        <translation>Les cartes réceptrices des caissons sélectionnés ne peuvent pas pivoter.</translation>
    </message>
    <message>
        <source>正在修改接收卡角度，请稍候。</source>
        <translation>Modification de l&apos;angle de la carte réceptrice, veuillez patienter.</translation>
    </message>
    <message>
        <source>接收卡角度修改成功</source>
        <translation>Angle de la carte réceptrice modifié</translation>
    </message>
    <message>
        <source>接收卡角度修改失败</source>
        <translation>Échec de la modification de l&apos;angle de la carte réceptrice</translation>
    </message>
    <message>
        <source>无在线设备或未选择设备。</source>
        <translation>Aucun appareil en ligne ou aucun appareil sélectionné.</translation>
    </message>
    <message>
        <source>恢复到出厂设置后，屏幕和冗余信息需要重新配置。</source>
        <translation>Après le rétablissement des réglages d&apos;usine, l&apos;écran et la redondance doivent être reconfigurés.</translation>
    </message>
    <message>
        <source>是否返回 </source>
        <translation>Rétablir </translation>
    </message>
    <message>
        <source> 的出厂设置?</source>
        <translation> aux réglages d&apos;usine ?</translation>
    </message>
    <message>
        <source>设备不在线，不能恢复出厂设置。</source>
        <translation>L&apos;appareil est hors ligne ; impossible de rétablir ses réglages d&apos;usine.</translation>
    </message>
    <message>
        <source>设备正在进行恢复出厂设置操作，请稍候。</source>
        <translation>L&apos;appareil rétablit ses réglages d&apos;usine, veuillez patienter.</translation>
    </message>
    <message>
        <source>返回出厂设置成功!</source>
        <translation>Réglages d&apos;usine rétablis !</translation>
    </message>
    <message>
        <source>返回出厂设置失败!</source>
        <translation>Échec du rétablissement des réglages d&apos;usine !</translation>
    </message>
    <message>
        <source>K-Relay不支持当前设备的设置!</source>
        <translation>K-Relay ne prend pas en charge les réglages de l&apos;appareil actuel !</translation>
    </message>
    <message>
        <source>K-Relay不支持当前设备的离线设置!</source>
        <translation>K-Relay ne prend pas en charge les réglages hors ligne de l&apos;appareil actuel !</translation>
    </message>
    <message>
        <source>监控服务未响应，稍后将自动重试连接。</source>
        <translation>Le service de surveillance ne répond pas ; la connexion sera retentée automatiquement.</translation>
    </message>
    <message>
        <source>监控服务已退出，正在重新启动。</source>
        <translation>Le service de surveillance s’est arrêté ; il est en cours de redémarrage.</translation>
    </message>
    <message>
        <source>监控数据不是实时的，最后刷新于 %1。</source>
        <translation>Les valeurs de surveillance ne sont pas en temps réel ; dernière actualisation à %1.</translation>
    </message>
    <message>
        <source>监控服务已有 %1 秒没有送来数据（超过两个刷新周期）。</source>
        <translation>Le service de surveillance n’a envoyé aucune donnée depuis %1 s (plus de deux cycles d’actualisation).</translation>
    </message>
    <message>
        <source>监控配置信息保存成功！</source>
        <translation>La configuration de surveillance a été enregistrée !</translation>
    </message>
    <message>
        <source>监控配置信息保存失败！</source>
        <translation>Échec de l&apos;enregistrement de la configuration de surveillance !</translation>
    </message>
    <message>
        <source>正在刷新：</source>
        <translation>Actualisation : </translation>
    </message>
    <message>
        <source>通信口</source>
        <translation>Port de communication</translation>
    </message>
    <message>
        <source>设备序号</source>
        <translation>Numéro d&apos;appareil</translation>
    </message>
    <message>
        <source>输出口序号</source>
        <translation>Numéro de port de sortie</translation>
    </message>
    <message>
        <source>接收卡序号</source>
        <translation>Numéro de carte réceptrice</translation>
    </message>
    <message>
        <source>工程文件</source>
        <translation>Fichier de projet</translation>
    </message>
    <message>
        <source>保存工程失败。</source>
        <translation>Impossible d&apos;enregistrer le projet.</translation>
    </message>
    <message>
        <source>工程名称不能用作文件名：</source>
        <translation>Le nom du projet ne peut pas servir de nom de fichier : </translation>
    </message>
    <message>
        <source>工程文件夹不存在：</source>
        <translation>Le dossier du projet n&apos;existe pas : </translation>
    </message>
    <message>
        <source>无法创建工作文件夹。</source>
        <translation>Impossible de créer le dossier de travail.</translation>
    </message>
    <message>
        <source>工程文件无法写入：</source>
        <translation>Impossible d&apos;écrire le fichier de projet : </translation>
    </message>
    <message>
        <source>原文件未改变。</source>
        <translation>L&apos;ancien fichier est inchangé.</translation>
    </message>
    <message>
        <source>工程已保存：</source>
        <translation>Projet enregistré : </translation>
    </message>
    <message>
        <source>工程文件不存在</source>
        <translation>Le fichier de projet n&apos;existe pas</translation>
    </message>
    <message>
        <source>工程文件无法打开：</source>
        <translation>Impossible d&apos;ouvrir le fichier de projet : </translation>
    </message>
    <message>
        <source>文件名不能用作工程名称。</source>
        <translation>Le nom de fichier ne peut pas servir de nom de projet.</translation>
    </message>
    <message>
        <source>底层通讯服务未正常连接，只允许离线设计.</source>
        <translation>Le service de communication n&apos;est pas connecté ; seule la conception hors ligne est permise.</translation>
    </message>
    <message>
        <source>选择打开方式</source>
        <translation>Choisir le mode d&apos;ouverture du projet</translation>
    </message>
    <message>
        <source>在线打开</source>
        <translation>Ouvrir en ligne</translation>
    </message>
    <message>
        <source>离线打开</source>
        <translation>Ouvrir hors ligne</translation>
    </message>
    <message>
        <source>是否保存当前项目?</source>
        <translation>Enregistrer le projet actuel ?</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>Ne pas enregistrer</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>是否保存当前项目？</source>
        <translation>Enregistrer le projet actuel ?</translation>
    </message>
    <message>
        <source>文件无法写入：</source>
        <translation>Impossible d&apos;écrire le fichier : </translation>
    </message>
    <message>
        <source>箱体文件无法复制：</source>
        <translation>Impossible de copier le fichier de type de caisson : </translation>
    </message>
    <message>
        <source>屏幕无法保存：</source>
        <translation>Impossible d&apos;enregistrer l&apos;écran : </translation>
    </message>
    <message>
        <source>压缩文件中没有工程记录（.kdcfg）。</source>
        <translation>L&apos;archive ne contient aucun enregistrement de projet (.kdcfg).</translation>
    </message>
    <message>
        <source>工程记录无法读取：</source>
        <translation>Impossible de lire l&apos;enregistrement de projet : </translation>
    </message>
    <message>
        <source>屏幕文件名无效：</source>
        <translation>Nom de fichier d&apos;écran non valide : </translation>
    </message>
    <message>
        <source>屏幕文件不存在：</source>
        <translation>Le fichier d&apos;écran n&apos;existe pas : </translation>
    </message>
    <message>
        <source>屏幕文件无法读取：</source>
        <translation>Impossible de lire le fichier d&apos;écran : </translation>
    </message>
    <message>
        <source>保存接收卡配置文件</source>
        <translation>Enregistrer le fichier de configuration de la carte réceptrice</translation>
    </message>
    <message>
        <source>接收卡配置文件</source>
        <translation>Fichier de configuration de la carte réceptrice</translation>
    </message>
    <message>
        <source>正在读取接收卡参数，请稍候。</source>
        <translation>Lecture des paramètres de la carte réceptrice, veuillez patienter.</translation>
    </message>
    <message>
        <source>读取参数成功</source>
        <translation>Paramètres lus</translation>
    </message>
    <message>
        <source>读取参数失败</source>
        <translation>Échec de la lecture des paramètres</translation>
    </message>
    <message>
        <source>无在线设备.</source>
        <translation>Aucun appareil en ligne.</translation>
    </message>
    <message>
        <source>是否要更新硬件中的屏体数据到编辑区?</source>
        <translation>Mettre à jour la zone d&apos;édition avec les données d&apos;écran du matériel ?</translation>
    </message>
    <message>
        <source>是否保存编辑区的数据到文件？</source>
        <translation>Enregistrer les données de la zone d&apos;édition dans un fichier ?</translation>
    </message>
    <message>
        <source>发送EDID</source>
        <translation>Envoyer l&apos;EDID</translation>
    </message>
    <message>
        <source>切换源</source>
        <translation>Changer de source</translation>
    </message>
    <message>
        <source>设置音频源</source>
        <translation>Définir la source audio</translation>
    </message>
    <message>
        <source>设置色调</source>
        <translation>Définir la teinte</translation>
    </message>
    <message>
        <source>设置饱和度</source>
        <translation>Définir la saturation</translation>
    </message>
    <message>
        <source>设置对比度</source>
        <translation>Définir le contraste</translation>
    </message>
    <message>
        <source>设置截取缩放</source>
        <translation>Définir recadrage et mise à l&apos;échelle</translation>
    </message>
    <message>
        <source>读取发送卡参数</source>
        <translation>Lire les paramètres de la carte émettrice</translation>
    </message>
    <message>
        <source>读取EDID</source>
        <translation>Lire l&apos;EDID</translation>
    </message>
    <message>
        <source>设置DVI偏移X</source>
        <translation>Définir le décalage DVI X</translation>
    </message>
    <message>
        <source>设置DVI偏移Y</source>
        <translation>Définir le décalage DVI Y</translation>
    </message>
    <message>
        <source>设置全局亮度</source>
        <translation>Définir la luminosité globale</translation>
    </message>
    <message>
        <source>设置红色亮度</source>
        <translation>Définir la luminosité du rouge</translation>
    </message>
    <message>
        <source>设置绿色亮度</source>
        <translation>Définir la luminosité du vert</translation>
    </message>
    <message>
        <source>设置蓝色亮度</source>
        <translation>Définir la luminosité du bleu</translation>
    </message>
    <message>
        <source>设置电流增益</source>
        <translation>Définir le gain de courant</translation>
    </message>
    <message>
        <source>设置Gamma</source>
        <translation>Définir le gamma</translation>
    </message>
    <message>
        <source>设置读取接收卡参数</source>
        <translation>Définir/lire les paramètres de la carte réceptrice</translation>
    </message>
    <message>
        <source>设置发送卡保存命令</source>
        <translation>Commande d&apos;enregistrement de la carte émettrice</translation>
    </message>
    <message>
        <source>设置接收卡保存命令</source>
        <translation>Commande d&apos;enregistrement de la carte réceptrice</translation>
    </message>
    <message>
        <source>设置测试画面</source>
        <translation>Définir la mire de test</translation>
    </message>
    <message>
        <source>设置Mapping</source>
        <translation>Définir le mappage</translation>
    </message>
    <message>
        <source>设置18位模式</source>
        <translation>Définir le mode 18 bits</translation>
    </message>
    <message>
        <source>设置CrispView</source>
        <translation>Définir CrispView</translation>
    </message>
    <message>
        <source>设置色温</source>
        <translation>Définir la température de couleur</translation>
    </message>
    <message>
        <source>%1-成功！</source>
        <translation>%1 : réussi !</translation>
    </message>
    <message>
        <source>%1-失败！</source>
        <translation>%1 : échoué !</translation>
    </message>
    <message>
        <source>无在线设备，不允许固化!</source>
        <translation>Aucun appareil en ligne, mémorisation impossible !</translation>
    </message>
    <message>
        <source>正在保存硬件信息，请稍后...</source>
        <translation>Enregistrement des informations matérielles, veuillez patienter...</translation>
    </message>
    <message>
        <source>固化成功！</source>
        <translation>Mémorisé !</translation>
    </message>
    <message>
        <source>固化失败！</source>
        <translation>Échec de la mémorisation !</translation>
    </message>
    <message>
        <source>是否进行设备匹配?</source>
        <translation>Apparier les appareils ?</translation>
    </message>
    <message>
        <source>未检测到接入设备，终止发送!</source>
        <translation>Aucun appareil connecté détecté, envoi interrompu !</translation>
    </message>
    <message>
        <source>无数据发送!</source>
        <translation>Aucune donnée à envoyer !</translation>
    </message>
    <message>
        <source>设备无响应</source>
        <translation>L&apos;appareil ne répond pas</translation>
    </message>
    <message>
        <source>屏体信息发送失败!</source>
        <translation>Échec de l&apos;envoi des informations d&apos;écran !</translation>
    </message>
    <message>
        <source>无在线设备，不允许发送!</source>
        <translation>Aucun appareil en ligne, envoi interdit !</translation>
    </message>
    <message>
        <source>发送卡:</source>
        <translation>Carte émettrice :</translation>
    </message>
    <message>
        <source>离线，不允许发送!</source>
        <translation> est hors ligne, envoi interdit !</translation>
    </message>
    <message>
        <source>网口:</source>
        <translation>Port réseau :</translation>
    </message>
    <message>
        <source>同轴口:</source>
        <translation>Port coaxial :</translation>
    </message>
    <message>
        <source>超出带载能力，是否继续？</source>
        <translation> dépasse la capacité de charge, continuer ?</translation>
    </message>
    <message>
        <source>是否发送接收卡配置文件？</source>
        <translation>Envoyer les fichiers de configuration des cartes réceptrices ?</translation>
    </message>
    <message>
        <source>正在发送屏体信息，请稍候。</source>
        <translation>Envoi des informations d&apos;écran, veuillez patienter.</translation>
    </message>
    <message>
        <source>热备份设置失败</source>
        <translation>Échec des réglages de sauvegarde à chaud</translation>
    </message>
    <message>
        <source>屏体信息发送成功!</source>
        <translation>Informations d&apos;écran envoyées !</translation>
    </message>
    <message>
        <source>离线参数发送失败！</source>
        <translation>Échec de l&apos;envoi des paramètres hors ligne !</translation>
    </message>
    <message>
        <source>发送卡</source>
        <translation>Carte émettrice </translation>
    </message>
    <message>
        <source>,网口</source>
        <translation>, port </translation>
    </message>
    <message>
        <source>已被配置为备份网口</source>
        <translation>a été configuré comme port de secours</translation>
    </message>
    <message>
        <source>更新参数失败</source>
        <translation>Échec de la mise à jour des paramètres</translation>
    </message>
    <message>
        <source>更新参数失败！</source>
        <translation>Échec de la mise à jour des paramètres !</translation>
    </message>
    <message>
        <source>文件不合法，请选择rcfgx文件！</source>
        <translation>Fichier non valide, choisissez un fichier rcfgx !</translation>
    </message>
    <message>
        <source>正在更新接收卡参数，请稍候。</source>
        <translation>Mise à jour des paramètres des cartes réceptrices, veuillez patienter.</translation>
    </message>
    <message>
        <source>更新参数成功</source>
        <translation>Paramètres mis à jour</translation>
    </message>
    <message>
        <source>更新参数成功。</source>
        <translation>Paramètres mis à jour.</translation>
    </message>
    <message>
        <source>规格不同不支持参数更新</source>
        <translation>Des caissons de spécifications différentes ne peuvent pas être mis à jour ensemble</translation>
    </message>
    <message>
        <source>该备份数据不支持切换，继续切换，数据会清空，是否继续？</source>
        <translation>Ces données de sauvegarde ne peuvent pas être permutées ; la permutation les efface. Continuer ?</translation>
    </message>
    <message>
        <source>正在发送备份信息，请稍候。</source>
        <translation>Envoi des informations de sauvegarde, veuillez patienter.</translation>
    </message>
    <message>
        <source>设备不存在!</source>
        <translation>L&apos;appareil n&apos;existe pas !</translation>
    </message>
    <message>
        <source>正在发送并固化备份信息到硬件，请稍候。</source>
        <translation>Envoi et mémorisation des informations de sauvegarde dans le matériel, veuillez patienter.</translation>
    </message>
    <message>
        <source>保存成功!</source>
        <translation>Enregistré !</translation>
    </message>
    <message>
        <source>当前未获取到硬件中的配屏数据，请配屏或执行重连操作.</source>
        <translation>La configuration d&apos;écran n&apos;a pas été lue dans le matériel ; configurez les écrans ou reconnectez.</translation>
    </message>
    <message>
        <source>当前无显示屏可配置，请配置显示屏.</source>
        <translation>Aucun écran à configurer ; configurez un écran.</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Restore failure!</source>
        <translation>Échec du rétablissement !</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>请配置显示屏!</source>
        <translation>Veuillez configurer un écran !</translation>
    </message>
    <message>
        <source>切换校正类型成功！</source>
        <translation>Type de correction changé !</translation>
    </message>
    <message>
        <source>切换校正类型失败！</source>
        <translation>Échec du changement de type de correction !</translation>
    </message>
    <message>
        <source>接收卡固件程序更新失败：%1张接收卡未应答（%2）</source>
        <translation>Échec de la mise à jour du firmware des cartes réceptrices : %1 carte(s) sans réponse (%2)</translation>
    </message>
    <message>
        <source>固化失败：%1张接收卡未应答（%2）</source>
        <translation>Échec de la mémorisation : %1 carte(s) réceptrice(s) sans réponse (%2)</translation>
    </message>
    <message>
        <source>接收卡固件程序更新失败：%1张接收卡的版本不是%2（%3）</source>
        <translation>Échec de la mise à jour du firmware des cartes réceptrices : %1 carte(s) n&apos;indiquent pas la version %2 (%3)</translation>
    </message>
    <message>
        <source>接收卡固件程序更新失败：%1张接收卡的型号尚未读到，未写入任何接收卡（%2）</source>
        <translation>Échec de la mise à jour du firmware des cartes réceptrices : le modèle de %1 carte(s) n&apos;est pas encore connu ; aucune carte n&apos;a été écrite (%2)</translation>
    </message>
    <message>
        <source>接收卡固件程序更新失败：程序包缺少程序文件%1，未写入任何接收卡</source>
        <translation>Échec de la mise à jour du firmware des cartes réceptrices : le paquet n&apos;a pas le fichier programme %1 ; aucune carte n&apos;a été écrite</translation>
    </message>
    <message>
        <source>接收卡固件程序更新失败：程序文件%1无法解密，未写入任何接收卡</source>
        <translation>Échec de la mise à jour du firmware des cartes réceptrices : le fichier programme %1 ne peut pas être déchiffré ; aucune carte n&apos;a été écrite</translation>
    </message>
    <message>
        <source>接收卡固件程序更新失败：程序文件%1校验出错，未写入任何接收卡</source>
        <translation>Échec de la mise à jour du firmware des cartes réceptrices : le contrôle du fichier programme %1 a échoué ; aucune carte n&apos;a été écrite</translation>
    </message>
    <message>
        <source>接收卡固件程序更新成功：已写入%1张接收卡（%2）</source>
        <translation>Firmware des cartes réceptrices mis à jour avec succès : %1 carte(s) écrite(s) (%2)</translation>
    </message>
    <message>
        <source>%1；已写入%2张接收卡（%3）</source>
        <translation>%1 ; %2 carte(s) écrite(s) (%3)</translation>
    </message>
    <message>
        <source>配置保存失败：%1</source>
        <translation>Échec de l&apos;enregistrement de la configuration : %1</translation>
    </message>
    <message>
        <source>设备交接文件保存失败：%1</source>
        <translation>Le fichier de transmission de l&apos;appareil n&apos;a pas pu être enregistré : %1</translation>
    </message>
    <message>
        <source>K-Relay参数交接失败：%1</source>
        <translation>Les paramètres K-Relay n&apos;ont pas pu être transmis : %1</translation>
    </message>
    <message>
        <source>命令文件无法写入：%1</source>
        <translation>Le fichier de commande n&apos;a pas pu être écrit : %1</translation>
    </message>
    <message>
        <source>区域:%1x%2</source>
        <translation>Zone :%1x%2</translation>
    </message>
    <message>
        <source>通讯服务恢复后，多批次校正未能恢复%1张接收卡的原设置，它们仍为校正时的设置（Gamma 1.0、亮度 FF、HD 05、校正关闭）：%2</source>
        <translation>Le service de communication est rétabli, mais la correction multi-lots n&apos;a pas pu rendre leurs propres réglages à %1 cartes de réception ; elles gardent les réglages de la correction (gamma 1.0, luminosité FF, HD 05, correction désactivée) : %2</translation>
    </message>
    <message>
        <source>未知操作</source>
        <translation>Opération inconnue</translation>
    </message>
    <message>
        <source>硬件屏幕</source>
        <translation>Écrans du matériel</translation>
    </message>
    <message>
        <source>设备基本信息未读到</source>
        <translation>les informations de base de l&apos;appareil n&apos;ont pas été lues</translation>
    </message>
    <message>
        <source>EDID未读到</source>
        <translation>l&apos;EDID n&apos;a pas été lue</translation>
    </message>
    <message>
        <source>EDID的第一个详细时序没有总数，得不出刷新率</source>
        <translation>le premier timing détaillé de l&apos;EDID n&apos;a pas de totaux : aucune fréquence de rafraîchissement n&apos;en découle</translation>
    </message>
    <message>
        <source>%1 设备%2：%3</source>
        <translation>%1 appareil %2 : %3</translation>
    </message>
    <message>
        <source>更新参数未完成：已写入%1张接收卡，%2张接收卡未应答（%3）</source>
        <translation>Paramètres pas entièrement mis à jour : %1 carte(s) réceptrice(s) écrite(s), %2 carte(s) réceptrice(s) sans réponse (%3)</translation>
    </message>
</context>
<context>
    <name>MonitorDialogChrome</name>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>MonitorServerPause</name>
    <message>
        <source>监控服务未能暂停（其命令文件无法写入），其轮询可能干扰本次硬件操作。</source>
        <translation>Le service de surveillance n&apos;a pas pu être mis en pause (son fichier de commande n&apos;a pas pu être écrit) ; ses interrogations peuvent perturber cette opération matérielle.</translation>
    </message>
    <message>
        <source>监控服务未能恢复（其命令文件无法写入），监控可能一直暂停。</source>
        <translation>Le service de surveillance n&apos;a pas pu reprendre (son fichier de commande n&apos;a pas pu être écrit) ; la surveillance peut rester en pause.</translation>
    </message>
</context>
<context>
    <name>MonitorWidget</name>
    <message>
        <source>实时监控</source>
        <translation>Temps réel</translation>
    </message>
    <message>
        <source>误码率检测</source>
        <translation>Taux d&apos;erreur</translation>
    </message>
    <message>
        <source>版本信息</source>
        <translation>Versions</translation>
    </message>
    <message>
        <source>监控配置</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>智能控制</source>
        <translation>Contrôle intelligent</translation>
    </message>
    <message>
        <source>邮件告警</source>
        <translation>Alarme e-mail</translation>
    </message>
</context>
<context>
    <name>MultiBatchAdjustDialog</name>
    <message>
        <source>调节方式</source>
        <translation>Mode de réglage</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>手动调节</source>
        <translation>Réglage manuel</translation>
    </message>
    <message>
        <source>应用文件调节</source>
        <translation>Réglage par fichier</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>文件类型</source>
        <translation>Type de fichier</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>文件路径为空，请重新选择。</source>
        <translation>Le chemin du fichier est vide, veuillez choisir à nouveau.</translation>
    </message>
    <message>
        <source>正在初始化...</source>
        <translation>Initialisation...</translation>
    </message>
    <message>
        <source>正在恢复...</source>
        <translation>Rétablissement...</translation>
    </message>
    <message>
        <source>初始化失败。</source>
        <translation>Échec de l&apos;initialisation.</translation>
    </message>
    <message>
        <source>调整文件无法使用：%1</source>
        <translation>Le fichier de réglage est inutilisable : %1</translation>
    </message>
</context>
<context>
    <name>MultiBatchAdjustMainWidget</name>
    <message>
        <source>Correction type switched.</source>
        <translation>Type de correction changé.</translation>
    </message>
    <message>
        <source>Failed to switch the correction type.</source>
        <translation>Échec du changement de type de correction.</translation>
    </message>
    <message>
        <source>MultiBatchAdjust</source>
        <translation>Réglage multi-lots</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>WindowSwitch</source>
        <translation>Fenêtre</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Mémoriser</translation>
    </message>
    <message>
        <source>Screen Display</source>
        <translation>Affichage écran</translation>
    </message>
    <message>
        <source>Correct Type</source>
        <translation>Type de correction</translation>
    </message>
    <message>
        <source>Main Screen</source>
        <translation>Écran principal</translation>
    </message>
    <message>
        <source>Second Screen</source>
        <translation>Second écran</translation>
    </message>
    <message>
        <source>Correction Off</source>
        <translation>Correction désactivée</translation>
    </message>
    <message>
        <source>Brightness Correction</source>
        <translation>Correction de luminosité</translation>
    </message>
    <message>
        <source>Chroma Correction</source>
        <translation>Correction de chromaticité</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Xml file</source>
        <translation>Fichier XML</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Import failed：invalid xml file!</source>
        <translation>Échec de l&apos;importation : fichier XML non valide !</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Échec de l&apos;importation !</translation>
    </message>
    <message>
        <source>Regional data is not correct, please reset!</source>
        <translation>Les données de zone ne correspondent pas à ces écrans ; redéfinissez les zones !</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>Save sucess!</source>
        <translation>Enregistré avec succès !</translation>
    </message>
    <message>
        <source>Save fault!</source>
        <translation>Échec de l&apos;enregistrement !</translation>
    </message>
    <message>
        <source>Two batches have the same name.</source>
        <translation>Deux lots portent le même nom.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>Type de fichier</translation>
    </message>
    <message>
        <source>Save successful!</source>
        <translation>Enregistrement réussi !</translation>
    </message>
    <message>
        <source>info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Unable to save the adjusted data!</source>
        <translation>Impossible d&apos;enregistrer les données réglées !</translation>
    </message>
    <message>
        <source>Soliding...</source>
        <translation>Mémorisation en flash...</translation>
    </message>
    <message>
        <source>Solid success!</source>
        <translation>Mémorisé en flash.</translation>
    </message>
    <message>
        <source>Solid failure!</source>
        <translation>Échec de la mémorisation en flash !</translation>
    </message>
</context>
<context>
    <name>MultiBatchCoefficientAdjustWidget</name>
    <message>
        <source>Results Show</source>
        <translation>Affichage des résultats</translation>
    </message>
    <message>
        <source>Parameter Adjustment</source>
        <translation>Réglage des paramètres</translation>
    </message>
    <message>
        <source>Color Temperature Adjustment</source>
        <translation>Réglage de la température de couleur</translation>
    </message>
    <message>
        <source>Application Adjustment Effect</source>
        <translation>Appliquer le réglage</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Automatic Switching</source>
        <translation>Permutation auto</translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation>Cycle</translation>
    </message>
    <message>
        <source>Start Adjustment</source>
        <translation>Lancer le réglage</translation>
    </message>
    <message>
        <source>Adjustment Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Équilibre</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Withdraw All Adjustment</source>
        <translation>Tout retirer</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <source>Staturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Adjusting parameters, please wait.</source>
        <translation>Réglage des paramètres, veuillez patienter.</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Closing will cancel all adjustment data. Do you want to continue?</source>
        <translation>La fermeture annule toutes les données de réglage. Continuer ?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Recovery parameters, please wait.</source>
        <translation>Rétablissement des paramètres, veuillez patienter.</translation>
    </message>
    <message>
        <source>Unable to start adjustment.</source>
        <translation>Impossible de lancer le réglage.</translation>
    </message>
    <message>
        <source>Failed to convert the adjustment mode.</source>
        <translation>Échec du changement de mode de réglage.</translation>
    </message>
    <message>
        <source>Uploading coefficient, please wait.</source>
        <translation>Envoi des coefficients, veuillez patienter.</translation>
    </message>
    <message>
        <source>No application area, please add the application area.</source>
        <translation>Aucune zone d&apos;application ; veuillez en ajouter une.</translation>
    </message>
    <message>
        <source>Undo adjusting parameters, please wait.</source>
        <translation>Retrait du réglage, veuillez patienter.</translation>
    </message>
    <message>
        <source>The cards did not take the coefficients.</source>
        <translation>Les cartes n&apos;ont pas pris les coefficients.</translation>
    </message>
    <message>
        <source>Nothing was written: the coefficients this needs lie outside what the cards take.</source>
        <translation>Rien n&apos;a été écrit : les coefficients nécessaires sortent de ce que les cartes acceptent.</translation>
    </message>
    <message>
        <source>Nothing was written: the coefficients the cards hold now cannot be inverted.</source>
        <translation>Rien n&apos;a été écrit : les coefficients que les cartes contiennent ne peuvent pas être inversés.</translation>
    </message>
    <message>
        <source>The current adjustment parameters do not conform, Please adjust it again.</source>
        <translation>Les paramètres de réglage actuels ne conviennent pas ; réglez à nouveau.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>HSI</source>
        <translation>HSI</translation>
    </message>
    <message>
        <source>At least two batches are needed.</source>
        <translation>Il faut au moins deux lots.</translation>
    </message>
    <message>
        <source>Batch %1 has no sample.</source>
        <translation>Le lot %1 n&apos;a pas d&apos;échantillon.</translation>
    </message>
    <message>
        <source>Batch %1 has no area.</source>
        <translation>Le lot %1 n&apos;a pas de zone.</translation>
    </message>
    <message>
        <source>The area of batch %1 has no rectangle.</source>
        <translation>La zone du lot %1 n&apos;a pas de rectangle.</translation>
    </message>
    <message>
        <source>The primaries of batch %1 are not measured.</source>
        <translation>Les primaires du lot %1 ne sont pas mesurées.</translation>
    </message>
    <message>
        <source>A measured primary lies outside its colour.</source>
        <translation>Une primaire mesurée se trouve hors de sa couleur.</translation>
    </message>
</context>
<context>
    <name>MultiBatchGraphicsScene</name>
    <message>
        <source>添加采样区域</source>
        <translation>Ajouter zone d&apos;échantillon</translation>
    </message>
    <message>
        <source>移除采样区域</source>
        <translation>Retirer zone d&apos;échantillon</translation>
    </message>
    <message>
        <source>添加应用区域</source>
        <translation>Ajouter zone d&apos;application</translation>
    </message>
    <message>
        <source>移除应用区域</source>
        <translation>Retirer zone d&apos;application</translation>
    </message>
</context>
<context>
    <name>MultiBatchInfoListWidget</name>
    <message>
        <source>批次名称</source>
        <translation>Nom du lot</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>取消全选</source>
        <translation>Tout désélectionner</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>无法删除。</source>
        <translation>Suppression impossible.</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>是否删除当前选中批次的信息？</source>
        <translation>Supprimer les informations du lot sélectionné ?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>MultiBatchOriginalValueWidget</name>
    <message>
        <source>原始值设置</source>
        <translation>Réglage des valeurs d&apos;origine</translation>
    </message>
    <message>
        <source>选择色度计</source>
        <translation>Colorimètre</translation>
    </message>
    <message>
        <source>色度测量精度</source>
        <translation>Précision de mesure de chromaticité</translation>
    </message>
    <message>
        <source>LED</source>
        <translation>LED</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>红</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>绿</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>蓝</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>颜色说明</source>
        <translation>Légende des couleurs</translation>
    </message>
    <message>
        <source>当前批次采样区域颜色</source>
        <translation>Ce lot : échantillon</translation>
    </message>
    <message>
        <source>当前批次应用区域颜色</source>
        <translation>Ce lot : application</translation>
    </message>
    <message>
        <source>当前批次已调节区域颜色</source>
        <translation>Ce lot : réglé</translation>
    </message>
    <message>
        <source>其他批次采样区域颜色</source>
        <translation>Autres : échantillon</translation>
    </message>
    <message>
        <source>其他批次应用区域颜色</source>
        <translation>Autres : application</translation>
    </message>
    <message>
        <source>其他批次已调节区域颜色</source>
        <translation>Autres : réglé</translation>
    </message>
    <message>
        <source>无色度计</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>其他色度计</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>Cx</source>
        <translation>Cx</translation>
    </message>
    <message>
        <source>Cy</source>
        <translation>Cy</translation>
    </message>
</context>
<context>
    <name>MultiBatchViewContentWidget</name>
    <message>
        <source>返回</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>适应窗口</source>
        <translation>Ajuster à la fenêtre</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>添加采样区域</source>
        <translation>+ Échantillon</translation>
    </message>
    <message>
        <source>移除采样区域</source>
        <translation>− Échantillon</translation>
    </message>
    <message>
        <source>添加应用区域</source>
        <translation>+ Application</translation>
    </message>
    <message>
        <source>移除应用区域</source>
        <translation>− Application</translation>
    </message>
    <message>
        <source>校正进行中</source>
        <translation>Réglage en cours</translation>
    </message>
    <message>
        <source>接收卡</source>
        <translation>Carte réceptrice</translation>
    </message>
    <message>
        <source>区域大小</source>
        <translation>Taille de la zone</translation>
    </message>
    <message>
        <source>双击查看详情</source>
        <translation>Double-cliquez pour voir les détails</translation>
    </message>
</context>
<context>
    <name>OpacityControl</name>
    <message>
        <source>%1px,%2px</source>
        <translation>%1px,%2px</translation>
    </message>
    <message>
        <source>%1X%2</source>
        <translation>%1X%2</translation>
    </message>
</context>
<context>
    <name>ParametricUpdate</name>
    <message>
        <source>参数更新</source>
        <translation>Mise à jour des paramètres</translation>
    </message>
    <message>
        <source>制造商</source>
        <translation>Fabricant</translation>
    </message>
    <message>
        <source>规格</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>来自本地rcfgx文件</source>
        <translation>Depuis un fichier rcfgx local</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>箱体文件</source>
        <translation>Fichier caisson</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>文件路径不能为空!</source>
        <translation>Le chemin du fichier ne peut pas être vide !</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1x%2</source>
        <translation>%1x%2</translation>
    </message>
</context>
<context>
    <name>PhaseLockedFrame</name>
    <message>
        <source>锁相同步</source>
        <translation>Genlock</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>低延迟模式</source>
        <translation>Faible latence</translation>
    </message>
</context>
<context>
    <name>PictureLoader</name>
    <message>
        <source>无法识别的图片格式。</source>
        <translation>Format d&apos;image non reconnu.</translation>
    </message>
    <message>
        <source>无法读取图片尺寸。</source>
        <translation>Impossible de lire la taille de l&apos;image.</translation>
    </message>
    <message>
        <source>图片尺寸过大（%1 × %2）。</source>
        <translation>L&apos;image est trop grande (%1 × %2).</translation>
    </message>
    <message>
        <source>图片已损坏，无法读取。</source>
        <translation>L&apos;image est endommagée et illisible.</translation>
    </message>
    <message>
        <source>无法打开图片文件。</source>
        <translation>Impossible d&apos;ouvrir le fichier image.</translation>
    </message>
    <message>
        <source>图片文件过大。</source>
        <translation>Le fichier image est trop volumineux.</translation>
    </message>
</context>
<context>
    <name>PrestoreDataControl</name>
    <message>
        <source>正在处理其他预存画面操作，请稍候再试。</source>
        <translation>Une autre opération d&apos;image préenregistrée est en cours, réessayez plus tard.</translation>
    </message>
    <message>
        <source>当前没有屏体数据，查看预存画面失败！</source>
        <translation>Aucune donnée d&apos;écran : échec de l&apos;affichage de l&apos;image préenregistrée !</translation>
    </message>
    <message>
        <source>当前没有屏体数据，保存图片失败！</source>
        <translation>Aucune donnée d&apos;écran : échec de l&apos;enregistrement de l&apos;image !</translation>
    </message>
    <message>
        <source>当前没有屏体数据，保存参数失败！</source>
        <translation>Aucune donnée d&apos;écran : échec de l&apos;enregistrement des paramètres !</translation>
    </message>
    <message>
        <source>服务正在处理其他请求，请稍候再试。</source>
        <translation>Le service traite d&apos;autres requêtes, réessayez plus tard.</translation>
    </message>
    <message>
        <source>查看预存画面失败！请重试！</source>
        <translation>Échec de l&apos;affichage de l&apos;image préenregistrée ! Veuillez réessayer !</translation>
    </message>
    <message>
        <source>保存图片失败！请重试！</source>
        <translation>Échec de l&apos;enregistrement de l&apos;image ! Veuillez réessayer !</translation>
    </message>
    <message>
        <source>保存图片成功！</source>
        <translation>Image enregistrée !</translation>
    </message>
    <message>
        <source>发送开机时间失败！请重试！</source>
        <translation>Échec de l&apos;envoi de la durée de démarrage ! Veuillez réessayer !</translation>
    </message>
    <message>
        <source>发送无信号画面模式失败！请重试！</source>
        <translation>Échec de l&apos;envoi du mode d&apos;image sans signal ! Veuillez réessayer !</translation>
    </message>
    <message>
        <source>发送成功！</source>
        <translation>Envoyé !</translation>
    </message>
    <message>
        <source>保存到硬件失败！请重试！</source>
        <translation>Échec de l&apos;enregistrement dans le matériel ! Veuillez réessayer !</translation>
    </message>
    <message>
        <source>保存到硬件成功！</source>
        <translation>Enregistré dans le matériel !</translation>
    </message>
</context>
<context>
    <name>PrestorePicDataWidget</name>
    <message>
        <source>显示</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>隐藏提示</source>
        <translation>masquer les astuces</translation>
    </message>
    <message>
        <source>隐藏打屏窗口</source>
        <translation>masquer la fenêtre de sortie</translation>
    </message>
    <message>
        <source>[SHIFT+F1]:</source>
        <translation>[MAJ+F1] :</translation>
    </message>
    <message>
        <source>[SHIFT+H]:</source>
        <translation>[MAJ+H] :</translation>
    </message>
</context>
<context>
    <name>PrestorePictureSettingFrame</name>
    <message>
        <source>预存画面设置</source>
        <translation>Réglages de l&apos;image préenregistrée</translation>
    </message>
    <message>
        <source>选择图片</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>浏览</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>效果设置</source>
        <translation>Effet</translation>
    </message>
    <message>
        <source>全屏效果</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>单箱效果</source>
        <translation>Par caisson</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>平铺</source>
        <translation>Mosaïque</translation>
    </message>
    <message>
        <source>拉伸</source>
        <translation>Étirer</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>Centrer</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>功能设置</source>
        <translation>Réglages des fonctions</translation>
    </message>
    <message>
        <source>开机画面</source>
        <translation>Démarrage</translation>
    </message>
    <message>
        <source>画面时间：</source>
        <translation>Durée de l&apos;image :</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>s</translation>
    </message>
    <message>
        <source>网线断开</source>
        <translation>Câble réseau coupé</translation>
    </message>
    <message>
        <source>无DVI信号</source>
        <translation>Pas de signal DVI</translation>
    </message>
    <message>
        <source>黑屏</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>上一帧</source>
        <translation>Figer</translation>
    </message>
    <message>
        <source>预存画面</source>
        <translation>Préenreg.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>当前未获取到硬件中的配屏数据，请配屏或执行重连操作.</source>
        <translation>Aucune configuration d&apos;écran lue dans le matériel. Configurez l&apos;écran ou reconnectez.</translation>
    </message>
    <message>
        <source>选择预存画面图片路径不可为空，请选择图片！</source>
        <translation>Le chemin de l&apos;image préenregistrée ne doit pas être vide. Choisissez une image !</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>选择预存画面图片无法加载，请重新选择！</source>
        <translation>L&apos;image préenregistrée choisie ne peut pas être chargée. Choisissez-en une autre !</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>正在保存预存画面到硬件，请稍候。</source>
        <translation>Enregistrement de l&apos;image préenregistrée dans le matériel, veuillez patienter.</translation>
    </message>
    <message>
        <source>正在保存参数，请稍候。</source>
        <translation>Enregistrement des paramètres, veuillez patienter.</translation>
    </message>
    <message>
        <source>预存画面按输出口保存：这些输出口上的全部接收卡都会保存该画面，其中%1张接收卡不在当前显示屏中。是否继续？</source>
        <translation>L&apos;image préenregistrée est enregistrée par port de sortie : toutes les cartes de réception de ces ports la conservent, dont %1 hors de l&apos;écran actuel. Continuer ?</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ProjectArchive</name>
    <message>
        <source>文件不存在或不是有效的压缩文件。</source>
        <translation>Le fichier n&apos;existe pas ou n&apos;est pas une archive valide.</translation>
    </message>
    <message>
        <source>压缩文件是空的。</source>
        <translation>L&apos;archive est vide.</translation>
    </message>
    <message>
        <source>压缩文件中有指向目标文件夹以外的条目。</source>
        <translation>L&apos;archive contient des entrées pointant hors du dossier cible.</translation>
    </message>
    <message>
        <source>压缩文件中有符号链接条目。</source>
        <translation>L&apos;archive contient des liens symboliques.</translation>
    </message>
    <message>
        <source>压缩文件中的条目过大。</source>
        <translation>Une entrée de l&apos;archive est trop volumineuse.</translation>
    </message>
    <message>
        <source>压缩文件中的条目过多。</source>
        <translation>L&apos;archive contient trop d&apos;entrées.</translation>
    </message>
    <message>
        <source>压缩文件已损坏。</source>
        <translation>L&apos;archive est endommagée.</translation>
    </message>
    <message>
        <source>文件无法写入。</source>
        <translation>Impossible d&apos;écrire le fichier.</translation>
    </message>
    <message>
        <source>压缩文件中的条目 %1 过大：这类条目最多 %2 KB。</source>
        <translation>L&apos;entrée d&apos;archive %1 est trop volumineuse : une entrée de ce type fait au plus %2 Ko.</translation>
    </message>
</context>
<context>
    <name>ProjectToolWidget</name>
    <message>
        <source>新建</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Langue</translation>
    </message>
</context>
<context>
    <name>RGBCoefficientAdjustWidget</name>
    <message>
        <source>Red Brightness</source>
        <translation>Niveau rouge</translation>
    </message>
    <message>
        <source>Green Component</source>
        <translation>Mélange vert</translation>
    </message>
    <message>
        <source>Blue Component</source>
        <translation>Mélange bleu</translation>
    </message>
    <message>
        <source>Red Component</source>
        <translation>Mélange rouge</translation>
    </message>
    <message>
        <source>Green Brightness</source>
        <translation>Niveau vert</translation>
    </message>
    <message>
        <source>Blue Brightness</source>
        <translation>Niveau bleu</translation>
    </message>
    <message>
        <source>Red Coefficent</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Green Coefficent</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue Coefficent</source>
        <translation>Bleu</translation>
    </message>
</context>
<context>
    <name>RenameBatchItemDialog</name>
    <message>
        <source>批次重命名</source>
        <translation>Renommer le lot</translation>
    </message>
    <message>
        <source>重命名：</source>
        <translation>Renommer :</translation>
    </message>
</context>
<context>
    <name>ScannerCardProtocolVersionInfo</name>
    <message>
        <source>版本</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Remarque</translation>
    </message>
</context>
<context>
    <name>SceneView</name>
    <message>
        <source>背视图</source>
        <translation>Vue de dos</translation>
    </message>
    <message>
        <source>当前屏幕已禁止编辑，不能连线。</source>
        <translation>La modification de cet écran est interdite ; câblage impossible.</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>自适应</source>
        <translation>Ajuster</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>组合</source>
        <translation>Grouper</translation>
    </message>
    <message>
        <source>解组</source>
        <translation>Dissocier</translation>
    </message>
    <message>
        <source>对齐</source>
        <translation>Aligner</translation>
    </message>
    <message>
        <source>旋转</source>
        <translation>Pivoter</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>偏移</source>
        <translation>Décalage</translation>
    </message>
</context>
<context>
    <name>ScreenBrightnessAdjustDialog</name>
    <message>
        <source>亮度调节</source>
        <translation>Réglage de la luminosité</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>调节所有屏亮度：</source>
        <translation>Luminosité de tous les écrans :</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>亮度发送失败，请检查设备连接！</source>
        <translation>Luminosité non envoyée. Vérifiez la connexion de l&apos;appareil !</translation>
    </message>
</context>
<context>
    <name>ScreenCanvasView</name>
    <message>
        <source>缩小</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>自适应</source>
        <translation>Ajuster</translation>
    </message>
</context>
<context>
    <name>ScreenFileReader</name>
    <message>
        <source>箱体宽度</source>
        <translation>largeur du caisson</translation>
    </message>
    <message>
        <source>箱体高度</source>
        <translation>hauteur du caisson</translation>
    </message>
    <message>
        <source>箱体位置</source>
        <translation>position du caisson</translation>
    </message>
    <message>
        <source>级联位置</source>
        <translation>position dans la chaîne</translation>
    </message>
    <message>
        <source>输出口</source>
        <translation>port de sortie</translation>
    </message>
    <message>
        <source>设备序号</source>
        <translation>index de l&apos;appareil</translation>
    </message>
    <message>
        <source>屏幕编号</source>
        <translation>numéro d&apos;écran</translation>
    </message>
    <message>
        <source>%1的值“%2”不可能</source>
        <translation>%1 impossible « %2 »</translation>
    </message>
    <message>
        <source>一个箱体含有两个&lt;%1&gt;元素</source>
        <translation>un caisson contient deux éléments &lt;%1&gt;</translation>
    </message>
    <message>
        <source>元素&lt;%1&gt;的嵌套比屏幕文件深</source>
        <translation>l&apos;élément &lt;%1&gt; est plus imbriqué que dans un fichier d&apos;écran</translation>
    </message>
    <message>
        <source>第%1个箱体：输出口%2超出其设备</source>
        <translation>caisson %1 : le port de sortie %2 dépasse son appareil</translation>
    </message>
    <message>
        <source>第%1个箱体：输出口%3的级联位置%2被占用两次，级联会首尾相接</source>
        <translation>caisson %1 : la position %2 de la chaîne du port %3 est prise deux fois, la chaîne se refermerait sur elle-même</translation>
    </message>
    <message>
        <source>比任何屏幕文件都大（%1字节）</source>
        <translation>plus volumineux que tout fichier d&apos;écran (%1 octets)</translation>
    </message>
    <message>
        <source>不是格式正确的屏幕文件（第%1行）</source>
        <translation>fichier d&apos;écran mal formé (ligne %1)</translation>
    </message>
    <message>
        <source>根元素是&lt;%1&gt;，而不是&lt;%2&gt;</source>
        <translation>l&apos;élément racine est &lt;%1&gt;, et non &lt;%2&gt;</translation>
    </message>
    <message>
        <source>多于%1个箱体</source>
        <translation>plus de %1 caissons</translation>
    </message>
    <message>
        <source>屏幕没有编号</source>
        <translation>l&apos;écran n&apos;a pas de numéro</translation>
    </message>
    <message>
        <source>无法打开%1</source>
        <translation>impossible d&apos;ouvrir %1</translation>
    </message>
    <message>
        <source>%1比任何屏幕文件都大（%2字节）</source>
        <translation>%1 est plus volumineux que tout fichier d&apos;écran (%2 octets)</translation>
    </message>
    <message>
        <source>%1比任何屏幕文件都大</source>
        <translation>%1 est plus volumineux que tout fichier d&apos;écran</translation>
    </message>
    <message>
        <source>第%1个箱体：位置(%2, %3)不在画布上</source>
        <translation>caisson %1 : la position (%2, %3) est hors du canevas</translation>
    </message>
</context>
<context>
    <name>ScreenScaleFrame</name>
    <message>
        <source>启用缩放</source>
        <translation>Activer la mise à l&apos;échelle</translation>
    </message>
    <message>
        <source>自动全屏缩放</source>
        <translation>Plein écran auto</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>输入截取</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>宽</source>
        <translation>L</translation>
    </message>
    <message>
        <source>高</source>
        <translation>H</translation>
    </message>
    <message>
        <source>输出窗口</source>
        <translation>Sortie</translation>
    </message>
</context>
<context>
    <name>ScreenScene</name>
    <message>
        <source>接收卡参数回读只支持单个箱体操作。</source>
        <translation>Les paramètres des cartes réceptrices ne peuvent être relus que pour un caisson à la fois.</translation>
    </message>
    <message>
        <source>接收卡固件程序回读只支持单个箱体操作。</source>
        <translation>Le firmware des cartes réceptrices ne peut être relu que pour un caisson à la fois.</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>旋转</source>
        <translation>Pivoter</translation>
    </message>
    <message>
        <source>偏移</source>
        <translation>Décalage</translation>
    </message>
    <message>
        <source>箱体厂家或型号名称无效。</source>
        <translation>Le nom du fabricant ou du type de caisson n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>当前已经添加</source>
        <translation>Déjà ajoutés : </translation>
    </message>
    <message>
        <source>个箱体,</source>
        <translation> caissons ; </translation>
    </message>
    <message>
        <source>单屏最多只能添加</source>
        <translation>un écran contient au plus </translation>
    </message>
    <message>
        <source>最后一次添加箱体操作撤销。</source>
        <translation>le dernier ajout est annulé.</translation>
    </message>
    <message>
        <source>当前没有选中箱体或连线，不能断开连线</source>
        <translation>Aucun caisson ni liaison sélectionné ; rien à déconnecter</translation>
    </message>
    <message>
        <source>当前没有选中箱体或连线，不能反转连线</source>
        <translation>Aucun caisson ni liaison sélectionné ; rien à inverser</translation>
    </message>
    <message>
        <source>反转连线只能操作连续箱体或单个连线。</source>
        <translation>Seuls des caissons consécutifs ou une liaison unique peuvent être inversés.</translation>
    </message>
    <message>
        <source>只选中一个箱体不能反转连线。</source>
        <translation>Un seul caisson sélectionné ne peut pas être inversé.</translation>
    </message>
    <message>
        <source>屏幕文件无法加载：</source>
        <translation>Impossible de charger le fichier d&apos;écran : </translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>画布 1:1</source>
        <translation>Canevas 1:1</translation>
    </message>
    <message>
        <source>禁止编辑</source>
        <translation>Interdire la modification</translation>
    </message>
    <message>
        <source>显示连线</source>
        <translation>Afficher les liaisons</translation>
    </message>
    <message>
        <source>发送卡信息</source>
        <translation>Infos carte émettrice</translation>
    </message>
    <message>
        <source>接收卡序号</source>
        <translation>Numéro de carte réceptrice</translation>
    </message>
    <message>
        <source>网口信息</source>
        <translation>Infos port</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>界面收缩</source>
        <translation>Replier les panneaux</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>自适应</source>
        <translation>Ajuster</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>剪切</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>组合</source>
        <translation>Grouper</translation>
    </message>
    <message>
        <source>取消组合</source>
        <translation>Dissocier</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>删除连接</source>
        <translation>Supprimer la connexion</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>置顶</source>
        <translation>Premier plan</translation>
    </message>
    <message>
        <source>置底</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>更新参数</source>
        <translation>Mettre à jour les paramètres</translation>
    </message>
    <message>
        <source>回读参数</source>
        <translation>Relire les paramètres</translation>
    </message>
    <message>
        <source>箱体信息</source>
        <translation>Infos caisson</translation>
    </message>
    <message>
        <source>添加到组合</source>
        <translation>Ajouter au groupe</translation>
    </message>
    <message>
        <source>部分箱体超出当前分辨率，不进行连线。</source>
        <translation>Certains caissons dépassent la résolution actuelle ; ils ne sont pas câblés.</translation>
    </message>
    <message>
        <source>部分箱体超出当前网口带载，不进行连线。</source>
        <translation>Certains caissons dépassent la charge du port actuel ; ils ne sont pas câblés.</translation>
    </message>
    <message>
        <source>当前没有选中箱体，不能连线。</source>
        <translation>Aucun caisson sélectionné ; câblage impossible.</translation>
    </message>
    <message>
        <source>选择箱体太多，对齐操作最多能操作512个箱体。</source>
        <translation>Trop de caissons sélectionnés : l&apos;alignement traite 512 caissons au maximum.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>是否清空当前屏幕?</source>
        <translation>Effacer l&apos;écran actuel ?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>箱体规格不同，不能置换。</source>
        <translation>Les tailles de caisson diffèrent : remplacement impossible.</translation>
    </message>
    <message>
        <source>该组名已经存在，请重新输入！</source>
        <translation>Ce nom de groupe existe déjà. Veuillez en saisir un autre !</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>SeamAdjustMainWidget</name>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>本地包含屏体亮暗线数据文件，是否加载？</source>
        <translation>Des fichiers locaux de données de joints de l&apos;écran existent. Les charger ?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>亮暗线调节数据保存成功。</source>
        <translation>Données de réglage des joints enregistrées.</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>保存失败，请先固化亮暗线调节参数。</source>
        <translation>Échec de l&apos;enregistrement. Mémorisez d&apos;abord les paramètres de réglage des joints.</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>无亮暗线调节参数，保存失败。</source>
        <translation>Aucun paramètre de réglage des joints ; échec de l&apos;enregistrement.</translation>
    </message>
    <message>
        <source>亮暗线调节数据保存失败。</source>
        <translation>Échec de l&apos;enregistrement des données de réglage des joints.</translation>
    </message>
    <message>
        <source>调节数据未发送，是否继续关闭？</source>
        <translation>Les données de réglage n&apos;ont pas été envoyées. Fermer quand même ?</translation>
    </message>
    <message>
        <source>发送数据未固化，是否继续关闭？</source>
        <translation>Les données envoyées n&apos;ont pas été mémorisées. Fermer quand même ?</translation>
    </message>
    <message>
        <source>固化数据未保存，是否继续关闭？</source>
        <translation>Les données mémorisées n&apos;ont pas été enregistrées. Fermer quand même ?</translation>
    </message>
    <message>
        <source>发送数据未固化，固化至用户区还是工厂区？</source>
        <translation>Les données envoyées n&apos;ont pas été mémorisées. Mémoriser dans la zone utilisateur ou la zone usine ?</translation>
    </message>
    <message>
        <source>用户区</source>
        <translation>Zone utilisateur</translation>
    </message>
    <message>
        <source>工厂区</source>
        <translation>Zone usine</translation>
    </message>
    <message>
        <source>关闭不固化</source>
        <translation>Fermer seulement</translation>
    </message>
    <message>
        <source>正在恢复Gamma，请稍候。</source>
        <translation>Rétablissement des tables gamma, veuillez patienter.</translation>
    </message>
    <message>
        <source>亮暗线调节</source>
        <translation>Réglage des joints</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>向下还原</source>
        <translation>Niveau inférieur</translation>
    </message>
    <message>
        <source>行列同时选</source>
        <translation>Sélection lignes et colonnes</translation>
    </message>
    <message>
        <source>列选</source>
        <translation>Sélection colonnes</translation>
    </message>
    <message>
        <source>行选</source>
        <translation>Sélection lignes</translation>
    </message>
    <message>
        <source>单边选择</source>
        <translation>Sélection d&apos;un côté</translation>
    </message>
    <message>
        <source>双边选择</source>
        <translation>Sélection des deux côtés</translation>
    </message>
    <message>
        <source>箱体模式</source>
        <translation>Mode caisson</translation>
    </message>
    <message>
        <source>灯板模式</source>
        <translation>Mode module</translation>
    </message>
    <message>
        <source>清除选中状态</source>
        <translation>Effacer la sélection</translation>
    </message>
    <message>
        <source>清除所有边缝效果</source>
        <translation>Effacer tous les effets de joint</translation>
    </message>
    <message>
        <source>清除选中边缝效果</source>
        <translation>Effacer les effets de joint sélectionnés</translation>
    </message>
    <message>
        <source>键盘快捷键</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>隐藏/显示选择区</source>
        <translation>Masquer ou afficher la zone de sélection</translation>
    </message>
    <message>
        <source>显示打屏窗口</source>
        <translation>Afficher la fenêtre de mire</translation>
    </message>
    <message>
        <source>显示编号</source>
        <translation>Afficher les numéros de zone</translation>
    </message>
    <message>
        <source>选中显示虚线框</source>
        <translation>Marquer la sélection</translation>
    </message>
    <message>
        <source>屏显颜色</source>
        <translation>Couleur d&apos;affichage</translation>
    </message>
    <message>
        <source>校正类型</source>
        <translation>Type de correction</translation>
    </message>
    <message>
        <source>关闭校正</source>
        <translation>Correction désactivée</translation>
    </message>
    <message>
        <source>色度校正</source>
        <translation>Chromaticité</translation>
    </message>
    <message>
        <source>亮度校正</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>屏显位置</source>
        <translation>Position d&apos;affichage</translation>
    </message>
    <message>
        <source>主显示</source>
        <translation>Affichage principal</translation>
    </message>
    <message>
        <source>扩展显示</source>
        <translation>Affichage étendu</translation>
    </message>
    <message>
        <source>启用Gamma</source>
        <translation>Activer le gamma</translation>
    </message>
    <message>
        <source>精度选择</source>
        <translation>Incrément</translation>
    </message>
    <message>
        <source>选中区域参数调节</source>
        <translation>Facteur des joints sélectionnés</translation>
    </message>
    <message>
        <source>实时发送</source>
        <translation>Envoi immédiat</translation>
    </message>
    <message>
        <source>未处理</source>
        <translation>Non traité</translation>
    </message>
    <message>
        <source>已选中</source>
        <translation>Sélectionné</translation>
    </message>
    <message>
        <source>已调值</source>
        <translation>Réglé</translation>
    </message>
    <message>
        <source>调值并选中</source>
        <translation>Réglé, sélectionné</translation>
    </message>
    <message>
        <source>固化至工厂区</source>
        <translation>Mém. usine</translation>
    </message>
    <message>
        <source>加载工厂区</source>
        <translation>Charger usine</translation>
    </message>
    <message>
        <source>加载用户区</source>
        <translation>Charger util.</translation>
    </message>
    <message>
        <source>关闭调节</source>
        <translation>Fermer réglage</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>固化</source>
        <translation>Mémoriser</translation>
    </message>
    <message>
        <source>固化至用户区</source>
        <translation>Mém. util.</translation>
    </message>
    <message>
        <source>正在初始化信息。</source>
        <translation>Initialisation, veuillez patienter.</translation>
    </message>
    <message>
        <source>初始化失败！</source>
        <translation>Échec de l&apos;initialisation !</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>屏幕</source>
        <translation>Écran </translation>
    </message>
    <message>
        <source>提示：没有可调节的边。</source>
        <translation>Information : aucun joint à régler.</translation>
    </message>
    <message>
        <source>提示：正在发送，请稍候。</source>
        <translation>Information : envoi en cours, veuillez patienter.</translation>
    </message>
    <message>
        <source>提示：发送失败。</source>
        <translation>Information : échec de l&apos;envoi.</translation>
    </message>
    <message>
        <source>提示：接收卡的边缝系数未知，请输入调节值。</source>
        <translation>Information : les facteurs de jointure des cartes de réception sont inconnus ; saisissez une valeur.</translation>
    </message>
    <message>
        <source>提示：读取接收卡的边缝系数失败，请输入调节值。</source>
        <translation>Information : impossible de lire les facteurs de jointure des cartes de réception ; saisissez une valeur.</translation>
    </message>
    <message>
        <source>正在发送请稍候。</source>
        <translation>Envoi en cours, veuillez patienter.</translation>
    </message>
    <message>
        <source>是否固化？</source>
        <translation>Mémoriser ?</translation>
    </message>
    <message>
        <source>正在固化请稍候。</source>
        <translation>Mémorisation, veuillez patienter.</translation>
    </message>
    <message>
        <source>固化失败。</source>
        <translation>Échec de la mémorisation.</translation>
    </message>
    <message>
        <source>固化失败：%1张接收卡未应答（%2）</source>
        <translation>Échec de la mémorisation : %1 carte(s) réceptrice(s) sans réponse (%2)</translation>
    </message>
    <message>
        <source>是否固化至用户区？</source>
        <translation>Mémoriser dans la zone utilisateur ?</translation>
    </message>
    <message>
        <source>是否固化至工厂区？</source>
        <translation>Mémoriser dans la zone usine ?</translation>
    </message>
    <message>
        <source>正在固化至工厂区，请稍候。</source>
        <translation>Mémorisation dans la zone usine, veuillez patienter.</translation>
    </message>
    <message>
        <source>固化至工厂区失败！</source>
        <translation>Échec de la mémorisation dans la zone usine !</translation>
    </message>
    <message>
        <source>固化至用户区成功！</source>
        <translation>Mémorisé dans la zone utilisateur !</translation>
    </message>
    <message>
        <source>固化成功！</source>
        <translation>Mémorisé !</translation>
    </message>
    <message>
        <source>固化至工厂区成功！</source>
        <translation>Mémorisé dans la zone usine !</translation>
    </message>
    <message>
        <source>加载工厂区失败！</source>
        <translation>Échec du chargement de la zone usine !</translation>
    </message>
    <message>
        <source>正在加载工厂区，请稍候。</source>
        <translation>Chargement de la zone usine, veuillez patienter.</translation>
    </message>
    <message>
        <source>加载用户区失败！</source>
        <translation>Échec du chargement de la zone utilisateur !</translation>
    </message>
    <message>
        <source>正在加载用户区，请稍候。</source>
        <translation>Chargement de la zone utilisateur, veuillez patienter.</translation>
    </message>
    <message>
        <source>加载工厂区成功！</source>
        <translation>Zone usine chargée !</translation>
    </message>
    <message>
        <source>加载用户区成功！</source>
        <translation>Zone utilisateur chargée !</translation>
    </message>
    <message>
        <source>正在关闭调节，请稍候。</source>
        <translation>Fermeture du réglage, veuillez patienter.</translation>
    </message>
    <message>
        <source>关闭调节失败！</source>
        <translation>Échec de la fermeture du réglage !</translation>
    </message>
    <message>
        <source>切换校正类型失败！</source>
        <translation>Échec du changement de type de correction !</translation>
    </message>
    <message>
        <source>提示：再次点击</source>
        <translation>Information : appuyez à nouveau sur </translation>
    </message>
    <message>
        <source>清除选中边缝效果。</source>
        <translation> pour effacer les effets de joint sélectionnés.</translation>
    </message>
    <message>
        <source>是否清除选中边缝效果？</source>
        <translation>Effacer les effets de joint sélectionnés ?</translation>
    </message>
    <message>
        <source>提示：正在清除选中边缝效果，请稍候。</source>
        <translation>Information : effacement des effets de joint sélectionnés, veuillez patienter.</translation>
    </message>
    <message>
        <source>提示：清除选中边缝效果失败。</source>
        <translation>Information : échec de l&apos;effacement des effets de joint sélectionnés.</translation>
    </message>
    <message>
        <source>清除所有边缝效果。</source>
        <translation> pour effacer tous les effets de joint.</translation>
    </message>
    <message>
        <source>是否清除所有边缝效果？</source>
        <translation>Effacer tous les effets de joint ?</translation>
    </message>
    <message>
        <source>提示：清除所有边缝效果失败。</source>
        <translation>Information : échec de l&apos;effacement de tous les effets de joint.</translation>
    </message>
    <message>
        <source>提示：清除所有边缝效果失败！</source>
        <translation>Information : échec de l&apos;effacement de tous les effets de joint !</translation>
    </message>
    <message>
        <source>提示：清除选中边缝效果失败！</source>
        <translation>Information : échec de l&apos;effacement des effets de joint sélectionnés !</translation>
    </message>
    <message>
        <source>本地屏体亮暗线数据文件有误，未加载：</source>
        <translation>Le fichier local des joints de l&apos;écran est erroné et n&apos;a pas été chargé : </translation>
    </message>
</context>
<context>
    <name>SeamAdjustRestoreDialog</name>
    <message>
        <source>恢复亮暗线</source>
        <translation>Rétablir les corrections de joints</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>亮暗线调节文件</source>
        <translation>Fichier de joints</translation>
    </message>
    <message>
        <source>显示屏</source>
        <translation>Écran</translation>
    </message>
    <message>
        <source>文件中的设备</source>
        <translation>Appareils du fichier</translation>
    </message>
    <message>
        <source>在线的设备</source>
        <translation>Appareils en ligne</translation>
    </message>
    <message>
        <source>提示:文件中的设备和当前显示屏中的设备不一致，需要设备匹配后进行还原</source>
        <translation>Remarque : les appareils du fichier diffèrent de ceux de l&apos;écran ; appariez les appareils avant le rétablissement</translation>
    </message>
    <message>
        <source>还原</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Révoquer</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>请选择正确的亮暗线调节文件.</source>
        <translation>Veuillez sélectionner un fichier de joints valide.</translation>
    </message>
    <message>
        <source>文件中的箱体记录不完整。</source>
        <translation>Un enregistrement de caisson du fichier est incomplet.</translation>
    </message>
    <message>
        <source>请先进行撤销操作.</source>
        <translation>Veuillez d&apos;abord révoquer.</translation>
    </message>
    <message>
        <source>请先为文件中的每台设备选择在线的设备.</source>
        <translation>Choisissez d&apos;abord un appareil en ligne pour chaque appareil du fichier.</translation>
    </message>
    <message>
        <source>正在还原亮暗线，请稍候。</source>
        <translation>Rétablissement des corrections de joints, veuillez patienter.</translation>
    </message>
    <message>
        <source>请先进行还原操作.</source>
        <translation>Veuillez d&apos;abord rétablir.</translation>
    </message>
    <message>
        <source>正在撤销亮暗线，请稍候。</source>
        <translation>Révocation des corrections de joints, veuillez patienter.</translation>
    </message>
    <message>
        <source>撤销亮暗线失败.</source>
        <translation>Échec de la révocation des corrections de joints.</translation>
    </message>
    <message>
        <source>还原亮暗线失败.</source>
        <translation>Échec du rétablissement des corrections de joints.</translation>
    </message>
    <message>
        <source>撤销亮暗线成功.</source>
        <translation>Les corrections de joints ont été révoquées.</translation>
    </message>
    <message>
        <source>还原亮暗线成功.</source>
        <translation>Les corrections de joints ont été rétablies.</translation>
    </message>
    <message>
        <source>文件中的箱体 %1 不在该屏上。</source>
        <translation>Le caisson %1 du fichier n&apos;est pas sur cet écran.</translation>
    </message>
    <message>
        <source>文件中的箱体 %1：%2</source>
        <translation>Caisson %1 du fichier : %2</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>Inconnu</translation>
    </message>
</context>
<context>
    <name>SeamAdjustSession</name>
    <message>
        <source>调节分区 %1 的箱体 %2 不在该屏上。</source>
        <translation>Le caisson %2 de la zone de réglage %1 n&apos;est pas sur cet écran.</translation>
    </message>
    <message>
        <source>箱体 %1 不在该屏上。</source>
        <translation>Le caisson %1 n&apos;est pas sur cet écran.</translation>
    </message>
</context>
<context>
    <name>SeamDataSerializer</name>
    <message>
        <source>不是边缝数据文件。</source>
        <translation>Ce n&apos;est pas un fichier de données de joints.</translation>
    </message>
    <message>
        <source>边缝数据文件的版本 %1 不受支持。</source>
        <translation>La version %1 du fichier de données de joints n&apos;est pas prise en charge.</translation>
    </message>
    <message>
        <source>边缝数据文件不完整。</source>
        <translation>Le fichier de données de joints est incomplet.</translation>
    </message>
    <message>
        <source>边缝数据文件中的名称无效。</source>
        <translation>Le nom enregistré dans le fichier de données de joints n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>边缝数据文件末尾有多余的数据。</source>
        <translation>Le fichier de données de joints contient des données en trop à la fin.</translation>
    </message>
    <message>
        <source>边缝数据文件不存在：%1</source>
        <translation>Le fichier de données de joints n&apos;existe pas : %1</translation>
    </message>
    <message>
        <source>无法打开边缝数据文件：%1</source>
        <translation>Impossible d&apos;ouvrir le fichier de données de joints : %1</translation>
    </message>
    <message>
        <source>边缝数据文件过大。</source>
        <translation>Le fichier de données de joints est trop volumineux.</translation>
    </message>
    <message>
        <source>无法写入边缝数据文件：%1</source>
        <translation>Impossible d&apos;écrire le fichier de données de joints : %1</translation>
    </message>
    <message>
        <source>调节分区 %1：%2</source>
        <translation>Zone de réglage %1 : %2</translation>
    </message>
    <message>
        <source>调节系数 %1 超出范围：换算后的系数须为 %2 至 %3。</source>
        <translation>Le facteur de correction %1 est hors limites : le coefficient converti doit être compris entre %2 et %3.</translation>
    </message>
    <message>
        <source>调节区域 %1 的大小无效。</source>
        <translation>La zone corrigée %1 a une taille non valide.</translation>
    </message>
    <message>
        <source>调节区域 %1 超出接收卡的范围。</source>
        <translation>La zone corrigée %1 sort de la plage de la carte réceptrice.</translation>
    </message>
    <message>
        <source>调节区域 %1 超出箱体 (%2 × %3)。</source>
        <translation>La zone corrigée %1 sort du caisson (%2 × %3).</translation>
    </message>
    <message>
        <source>边缝类型 %1 无效。</source>
        <translation>Le type de joint %1 n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>调节分区 %1 的大小无效。</source>
        <translation>La zone de réglage %1 a une taille non valide.</translation>
    </message>
    <message>
        <source>调节分区 %1 超出箱体 (%2 × %3)。</source>
        <translation>La zone de réglage %1 sort du caisson (%2 × %3).</translation>
    </message>
    <message>
        <source>文件中没有边缝数据。</source>
        <translation>Le fichier ne contient aucune donnée de joints.</translation>
    </message>
</context>
<context>
    <name>SeamDataWidget</name>
    <message>
        <source>显示</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>隐藏提示</source>
        <translation>masquer les astuces</translation>
    </message>
    <message>
        <source>扩屏模式</source>
        <translation>mode étendu</translation>
    </message>
    <message>
        <source>复制模式</source>
        <translation>mode copie</translation>
    </message>
    <message>
        <source>隐藏打屏窗口</source>
        <translation>masquer la mire</translation>
    </message>
    <message>
        <source>[SHIFT+F1]:</source>
        <translation>[MAJ+F1] :</translation>
    </message>
    <message>
        <source>[SHIFT+E]:</source>
        <translation>[MAJ+E] :</translation>
    </message>
    <message>
        <source>[SHIFT+H]:</source>
        <translation>[MAJ+H] :</translation>
    </message>
</context>
<context>
    <name>SeamDetailFrame</name>
    <message>
        <source>灯点详情</source>
        <translation>Détails des LED</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Tout</translation>
    </message>
</context>
<context>
    <name>SeamRectZoneLineItem</name>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>是否应用到所有箱体的边？</source>
        <translation>Appliquer aux bords de tous les caissons ?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>SeamRectZoneViewWidget</name>
    <message>
        <source>设备已变更，请重新连接，重新连接请单击此处，取消请关闭。</source>
        <translation>Les appareils ont changé. Cliquez ici pour reconnecter, ou fermez pour annuler.</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>自适应</source>
        <translation>Ajuster à la vue</translation>
    </message>
</context>
<context>
    <name>SeamShortCutKeyDialog</name>
    <message>
        <source>快捷键设置</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>模式选择</source>
        <translation>Choix du mode</translation>
    </message>
    <message>
        <source>边缝选择(↑/↓/←/→)</source>
        <translation>Choix du joint (↑/↓/←/→)</translation>
    </message>
    <message>
        <source>边缝调节</source>
        <translation>Réglage du joint</translation>
    </message>
    <message>
        <source>清除选中边缝效果</source>
        <translation>Effacer les effets de joint sélectionnés</translation>
    </message>
    <message>
        <source>清除所有边缝效果</source>
        <translation>Effacer tous les effets de joint</translation>
    </message>
    <message>
        <source>命令</source>
        <translation>Commande</translation>
    </message>
    <message>
        <source>快捷键</source>
        <translation>Raccourci</translation>
    </message>
    <message>
        <source>恢复默认值</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>模式选择快捷键不可为空！</source>
        <translation>Le raccourci de choix du mode ne doit pas être vide !</translation>
    </message>
    <message>
        <source>模式选择快捷键设置无效！</source>
        <translation>Le raccourci de choix du mode n&apos;est pas valide !</translation>
    </message>
    <message>
        <source>模式选择快捷键设置重复！</source>
        <translation>Le raccourci de choix du mode est utilisé deux fois !</translation>
    </message>
    <message>
        <source>边缝选择快捷键不可为空！</source>
        <translation>Les raccourcis de choix du joint ne doivent pas être vides !</translation>
    </message>
    <message>
        <source>边缝选择快捷键设置无效！</source>
        <translation>Les raccourcis de choix du joint ne sont pas valides !</translation>
    </message>
    <message>
        <source>边缝选择快捷键设置重复！</source>
        <translation>Les raccourcis de choix du joint sont utilisés deux fois !</translation>
    </message>
    <message>
        <source>边缝调节快捷键不可为空！</source>
        <translation>Le raccourci de réglage du joint ne doit pas être vide !</translation>
    </message>
    <message>
        <source>边缝调节快捷键设置无效！</source>
        <translation>Le raccourci de réglage du joint n&apos;est pas valide !</translation>
    </message>
    <message>
        <source>边缝调节快捷键设置重复！</source>
        <translation>Le raccourci de réglage du joint est utilisé deux fois !</translation>
    </message>
    <message>
        <source>清除选中边缝效果快捷键不可为空！</source>
        <translation>Le raccourci « effacer la sélection » ne doit pas être vide !</translation>
    </message>
    <message>
        <source>清除选中边缝效果快捷键设置无效！</source>
        <translation>Le raccourci « effacer la sélection » n&apos;est pas valide !</translation>
    </message>
    <message>
        <source>清除选中边缝效果快捷键设置重复！</source>
        <translation>Le raccourci « effacer la sélection » est utilisé deux fois !</translation>
    </message>
    <message>
        <source>清除所有边缝效果快捷键不可为空！</source>
        <translation>Le raccourci « tout effacer » ne doit pas être vide !</translation>
    </message>
    <message>
        <source>清除所有边缝效果快捷键设置无效！</source>
        <translation>Le raccourci « tout effacer » n&apos;est pas valide !</translation>
    </message>
    <message>
        <source>清除所有边缝效果快捷键设置重复！</source>
        <translation>Le raccourci « tout effacer » est utilisé deux fois !</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>SeamWindowJob</name>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>显示屏已变更，是否关闭当前调节界面？</source>
        <translation>L&apos;écran a changé. Fermer la fenêtre de réglage ?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>通讯服务恢复后，%1张接收卡未能恢复原Gamma表，仍为亮暗线调节时的Gamma（%2）</source>
        <translation>Le service de communication est rétabli, mais %1 cartes de réception n&apos;ont pas retrouvé leur propre table gamma et gardent le gamma du réglage des joints (%2)</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>SelectSourceFrame</name>
    <message>
        <source>自动切换</source>
        <translation>Permutation auto</translation>
    </message>
    <message>
        <source>视频源</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>音频源</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>当前源</source>
        <translation>Source actuelle</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Plus</translation>
    </message>
</context>
<context>
    <name>SpliteCabinetFrame</name>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>区域拆分</source>
        <translation>Division de zone</translation>
    </message>
    <message>
        <source>行</source>
        <translation>Rangées</translation>
    </message>
    <message>
        <source>列</source>
        <translation>Colonnes</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Tessmate::MultiBatchUtils::MultiBatchScreenPreviewerWidget</name>
    <message>
        <source>显示</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>隐藏提示</source>
        <translation>masquer les astuces</translation>
    </message>
    <message>
        <source>扩屏模式</source>
        <translation>Mode étendu</translation>
    </message>
    <message>
        <source>复制模式</source>
        <translation>mode copie</translation>
    </message>
    <message>
        <source>隐藏打屏窗口</source>
        <translation>masquer la fenêtre d&apos;aperçu</translation>
    </message>
    <message>
        <source>[SHIFT+F1]:</source>
        <translation>[MAJ+F1] :</translation>
    </message>
    <message>
        <source>[SHIFT+E]:</source>
        <translation>[MAJ+E] :</translation>
    </message>
    <message>
        <source>[SHIFT+H]:</source>
        <translation>[MAJ+H] :</translation>
    </message>
</context>
<context>
    <name>TessmateSpace::EdgelessDialog</name>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TestScreenDialog</name>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>屏显颜色</source>
        <translation>Couleur d&apos;affichage</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Luminosité</translation>
    </message>
</context>
<context>
    <name>ToolMenuWidget</name>
    <message>
        <source>计算器</source>
        <translation>Calculatrice</translation>
    </message>
    <message>
        <source>测试工具</source>
        <translation>Outil de test</translation>
    </message>
</context>
<context>
    <name>TreeItem</name>
    <message>
        <source>%1x%2</source>
        <translation>%1x%2</translation>
    </message>
</context>
<context>
    <name>WhiteCoefficientAdjustWidget</name>
    <message>
        <source>Red Brightness</source>
        <translation>Niveau rouge</translation>
    </message>
    <message>
        <source>Green Brightness</source>
        <translation>Niveau vert</translation>
    </message>
    <message>
        <source>Blue Brightness</source>
        <translation>Niveau bleu</translation>
    </message>
</context>
<context>
    <name>connectNetPortPublic</name>
    <message>
        <source>Port Name: </source>
        <translation>Nom du port : </translation>
    </message>
    <message>
        <source>Device ID: </source>
        <translation>ID de l&apos;appareil : </translation>
    </message>
    <message>
        <source>BackUp PortID: </source>
        <translation>ID du port de secours : </translation>
    </message>
</context>
<context>
    <name>helpAbout</name>
    <message>
        <source>欢迎使用Tessmate</source>
        <translation>Bienvenue dans Tessmate </translation>
    </message>
    <message>
        <source>，如果您在使用过程中遇到什么问题或有什么意见，请您及时反馈给我们，我们会在第一时间给您答复。</source>
        <translation>. Si vous rencontrez un problème ou avez une suggestion lors de son utilisation, faites-le-nous savoir ; nous vous répondrons dans les meilleurs délais.</translation>
    </message>
    <message>
        <source>技术支持邮件：%1。</source>
        <translation>E-mail du support technique : %1.</translation>
    </message>
    <message>
        <source>查看许可协议</source>
        <translation>Voir le contrat de licence</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>À propos</translation>
    </message>
</context>
<context>
    <name>monitorhub::CabinetMonitorWidget</name>
    <message>
        <source>返回</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>接收卡状态</source>
        <translation>État de la carte réceptrice</translation>
    </message>
    <message>
        <source>监控卡状态</source>
        <translation>État de la carte de surveillance</translation>
    </message>
    <message>
        <source>接收卡冗余生效</source>
        <translation>Redondance de la carte réceptrice active</translation>
    </message>
    <message>
        <source>接收卡正常</source>
        <translation>Carte réceptrice normale</translation>
    </message>
    <message>
        <source>监控卡正常</source>
        <translation>Carte de surveillance normale</translation>
    </message>
    <message>
        <source>监控卡异常</source>
        <translation>Carte de surveillance en défaut</translation>
    </message>
</context>
<context>
    <name>monitorhub::CabinetsItemToolTipWidget</name>
    <message>
        <source>双击查看详情</source>
        <translation>Double-cliquez pour les détails</translation>
    </message>
    <message>
        <source>连接：</source>
        <translation>Connexion :</translation>
    </message>
    <message>
        <source>温度：</source>
        <translation>Température :</translation>
    </message>
    <message>
        <source>湿度：</source>
        <translation>Humidité :</translation>
    </message>
    <message>
        <source>电压：</source>
        <translation>Tension :</translation>
    </message>
    <message>
        <source>风扇：</source>
        <translation>Ventilateur :</translation>
    </message>
    <message>
        <source>电源：</source>
        <translation>Alimentation :</translation>
    </message>
    <message>
        <source>箱门：</source>
        <translation>Porte du caisson :</translation>
    </message>
    <message>
        <source>烟雾：</source>
        <translation>Fumée :</translation>
    </message>
    <message>
        <source>排线: </source>
        <translation>Nappe : </translation>
    </message>
</context>
<context>
    <name>monitorhub::CardConfigDialog</name>
    <message>
        <source>风扇配置</source>
        <translation>Configuration des ventilateurs</translation>
    </message>
    <message>
        <source>电源配置</source>
        <translation>Configuration des alimentations</translation>
    </message>
    <message>
        <source>监控卡配置</source>
        <translation>Configuration de la carte de surveillance</translation>
    </message>
</context>
<context>
    <name>monitorhub::DataSourceConfigDialog</name>
    <message>
        <source>温度配置</source>
        <translation>Configuration de la température</translation>
    </message>
    <message>
        <source>湿度配置</source>
        <translation>Configuration de l&apos;humidité</translation>
    </message>
    <message>
        <source>电压配置</source>
        <translation>Configuration de la tension</translation>
    </message>
    <message>
        <source>接收卡温度</source>
        <translation>Température de la carte réceptrice</translation>
    </message>
    <message>
        <source>灯板温度</source>
        <translation>Température du module</translation>
    </message>
    <message>
        <source>HUB温度</source>
        <translation>Température du HUB</translation>
    </message>
    <message>
        <source>平均值</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>监控卡湿度</source>
        <translation>Humidité de la carte de surveillance</translation>
    </message>
    <message>
        <source>灯板湿度</source>
        <translation>Humidité du module</translation>
    </message>
    <message>
        <source>HUB湿度</source>
        <translation>Humidité du HUB</translation>
    </message>
    <message>
        <source>接收卡电压</source>
        <translation>Tension de la carte réceptrice</translation>
    </message>
    <message>
        <source>监控卡电压</source>
        <translation>Tension de la carte de surveillance</translation>
    </message>
    <message>
        <source>灯板电压</source>
        <translation>Tension du module</translation>
    </message>
    <message>
        <source>HUB电压</source>
        <translation>Tension du HUB</translation>
    </message>
</context>
<context>
    <name>monitorhub::DeviceMonitorInfoWidget</name>
    <message>
        <source>冗余生效</source>
        <translation>Redondance active</translation>
    </message>
    <message>
        <source>信号源无信号</source>
        <translation>Aucun signal d&apos;entrée</translation>
    </message>
    <message>
        <source>单击查看详情</source>
        <translation>Cliquez pour voir les détails</translation>
    </message>
</context>
<context>
    <name>monitorhub::DeviceMonitorWidget</name>
    <message>
        <source>返回</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>热备份</source>
        <translation>Sauvegarde à chaud</translation>
    </message>
    <message>
        <source>输入源</source>
        <translation>Source d&apos;entrée</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Actualiser</translation>
    </message>
</context>
<context>
    <name>monitorhub::DeviceWidget</name>
    <message>
        <source>设为主设备</source>
        <translation>Définir comme appareil maître</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
</context>
<context>
    <name>monitorhub::ErrorRateCheck</name>
    <message>
        <source>刷新次数:</source>
        <translation>Lectures :</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>正在刷新误码率信息...</source>
        <translation>Actualisation des taux d&apos;erreur...</translation>
    </message>
    <message>
        <source>误码率信息刷新失败！</source>
        <translation>Échec de l&apos;actualisation des taux d&apos;erreur !</translation>
    </message>
    <message>
        <source>误码率信息刷新成功！</source>
        <translation>Taux d&apos;erreur actualisés !</translation>
    </message>
    <message>
        <source>故障</source>
        <translation>Défaut</translation>
    </message>
</context>
<context>
    <name>monitorhub::FanConfigCenterContentWidget</name>
    <message>
        <source>风扇个数</source>
        <translation>Ventilateurs</translation>
    </message>
    <message>
        <source>脉冲个数</source>
        <translation>Impulsions</translation>
    </message>
    <message>
        <source>个/转</source>
        <translation>/ tr</translation>
    </message>
    <message>
        <source>请选中需要设置的接收卡！</source>
        <translation>Sélectionnez les cartes à régler !</translation>
    </message>
</context>
<context>
    <name>monitorhub::LampPanelMonitorWidget</name>
    <message>
        <source>灯板检测</source>
        <translation>Contrôle des modules</translation>
    </message>
</context>
<context>
    <name>monitorhub::LineChartWidget</name>
    <message>
        <source>误码率统计</source>
        <translation>Statistiques de taux d&apos;erreur</translation>
    </message>
    <message>
        <source>次数</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>误码率(个/秒)</source>
        <translation>Erreurs (par seconde)</translation>
    </message>
</context>
<context>
    <name>monitorhub::MonitorChannelPanel</name>
    <message>
        <source>第一路</source>
        <translation>Voie 1</translation>
    </message>
    <message>
        <source>第二路</source>
        <translation>Voie 2</translation>
    </message>
    <message>
        <source>第三路</source>
        <translation>Voie 3</translation>
    </message>
    <message>
        <source>第四路</source>
        <translation>Voie 4</translation>
    </message>
    <message>
        <source>第五路</source>
        <translation>Voie 5</translation>
    </message>
    <message>
        <source>第六路</source>
        <translation>Voie 6</translation>
    </message>
    <message>
        <source>第七路</source>
        <translation>Voie 7</translation>
    </message>
    <message>
        <source>第八路</source>
        <translation>Voie 8</translation>
    </message>
    <message>
        <source>第九路</source>
        <translation>Voie 9</translation>
    </message>
    <message>
        <source>第十路</source>
        <translation>Voie 10</translation>
    </message>
    <message>
        <source>第十一路</source>
        <translation>Voie 11</translation>
    </message>
    <message>
        <source>第十二路</source>
        <translation>Voie 12</translation>
    </message>
    <message>
        <source>第十三路</source>
        <translation>Voie 13</translation>
    </message>
    <message>
        <source>第十四路</source>
        <translation>Voie 14</translation>
    </message>
    <message>
        <source>第十五路</source>
        <translation>Voie 15</translation>
    </message>
    <message>
        <source>第十六路</source>
        <translation>Voie 16</translation>
    </message>
    <message>
        <source>风扇监控</source>
        <translation>Surveillance des ventilateurs</translation>
    </message>
    <message>
        <source>电源监控</source>
        <translation>Surveillance des alimentations</translation>
    </message>
    <message>
        <source>接收卡电源监控</source>
        <translation>Surveillance de l&apos;alimentation des cartes réceptrices</translation>
    </message>
    <message>
        <source>%1 转/分</source>
        <translation>%1 tr/min</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>%1V</source>
        <translation>%1 V</translation>
    </message>
</context>
<context>
    <name>monitorhub::MonitorConfigCenterContentWidget</name>
    <message>
        <source>连接监控卡</source>
        <translation>Carte de surveillance connectée</translation>
    </message>
    <message>
        <source>请选中需要设置的接收卡！</source>
        <translation>Sélectionnez les cartes à régler !</translation>
    </message>
</context>
<context>
    <name>monitorhub::MonitorConfigWidget</name>
    <message>
        <source>温度</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>湿度</source>
        <translation>Humidité</translation>
    </message>
    <message>
        <source>电压</source>
        <translation>Tension</translation>
    </message>
    <message>
        <source>风扇</source>
        <translation>Ventilateur</translation>
    </message>
    <message>
        <source>电源</source>
        <translation>Alimentation</translation>
    </message>
    <message>
        <source>误码率</source>
        <translation>Taux d&apos;erreur</translation>
    </message>
    <message>
        <source>箱门</source>
        <translation>Porte du caisson</translation>
    </message>
    <message>
        <source>烟雾</source>
        <translation>Fumée</translation>
    </message>
    <message>
        <source>排线</source>
        <translation>Nappe</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>阈值</source>
        <translation>Seuil</translation>
    </message>
    <message>
        <source>故障检测</source>
        <translation>Détection de défauts</translation>
    </message>
    <message>
        <source>配置</source>
        <translation>Configurer</translation>
    </message>
    <message>
        <source>个</source>
        <translation>erreurs</translation>
    </message>
    <message>
        <source>基本信息</source>
        <translation>Informations de base</translation>
    </message>
    <message>
        <source>自动刷新</source>
        <translation>Actualisation auto</translation>
    </message>
    <message>
        <source>刷新周期:</source>
        <translation>Cycle d&apos;actualisation :</translation>
    </message>
    <message>
        <source>重试次数:</source>
        <translation>Tentatives :</translation>
    </message>
    <message>
        <source>设备配置</source>
        <translation>Configuration des appareils</translation>
    </message>
    <message>
        <source>冗余状态</source>
        <translation>État de redondance</translation>
    </message>
    <message>
        <source>信号源状态</source>
        <translation>État du signal d&apos;entrée</translation>
    </message>
    <message>
        <source>显示屏配置</source>
        <translation>Configuration de l&apos;écran</translation>
    </message>
    <message>
        <source>监控卡状态</source>
        <translation>Cartes de surveillance</translation>
    </message>
    <message>
        <source>HUB状态</source>
        <translation>État du HUB</translation>
    </message>
    <message>
        <source>灯板状态</source>
        <translation>Modules</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>%1 转/分</source>
        <translation>%1 tr/min</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>s</translation>
    </message>
    <message>
        <source>%1 V</source>
        <translation>%1 V</translation>
    </message>
</context>
<context>
    <name>monitorhub::MonitorContentDataItemWidget</name>
    <message>
        <source>系统默认配置</source>
        <translation>Valeurs système par défaut</translation>
    </message>
</context>
<context>
    <name>monitorhub::MonitorDevSourceCfg</name>
    <message>
        <source>输入源配置</source>
        <translation>Configuration de la source d&apos;entrée</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>通信口</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>信号源</source>
        <translation>Source </translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>信号源选择错误！</source>
        <translation>a un mauvais choix de source !</translation>
    </message>
</context>
<context>
    <name>monitorhub::PowerConfigCenterContentWidget</name>
    <message>
        <source>未知</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>接收卡电源</source>
        <translation>Carte réceptrice</translation>
    </message>
    <message>
        <source>监控卡电源</source>
        <translation>Carte de surveillance</translation>
    </message>
    <message>
        <source>电源路数</source>
        <translation>Alimentations</translation>
    </message>
    <message>
        <source>请选中需要设置的接收卡！</source>
        <translation>Sélectionnez les cartes à régler !</translation>
    </message>
</context>
<context>
    <name>monitorhub::RealTimeMonitor</name>
    <message>
        <source>实时监控刷新失败!</source>
        <translation>Échec de l&apos;actualisation de la surveillance en temps réel !</translation>
    </message>
    <message>
        <source>&lt;a style=&apos;color: rgb(245,154,69);font: SimSun Arial;&apos; href=&quot;请点击“刷新”获取监控数据&quot;&gt;请点击“刷新”获取监控数据</source>
        <translation>&lt;a style=&apos;color: rgb(245,154,69);font: SimSun Arial;&apos; href=&quot;请点击“刷新”获取监控数据&quot;&gt;Cliquez sur « Actualiser » pour obtenir les données de surveillance</translation>
    </message>
    <message>
        <source>正在刷新实时监控...</source>
        <translation>Actualisation de la surveillance en temps réel...</translation>
    </message>
    <message>
        <source>实时监控刷新成功!</source>
        <translation>Surveillance en temps réel actualisée !</translation>
    </message>
</context>
<context>
    <name>monitorhub::ScreenBoxSelecte</name>
    <message>
        <source>全选</source>
        <translation>Tout sélectionner</translation>
    </message>
</context>
<context>
    <name>monitorhub::ScreenMonitorWidget</name>
    <message>
        <source>告警</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>故障</source>
        <translation>Défaut</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>Ouverte</translation>
    </message>
    <message>
        <source>连接状态统计</source>
        <translation>Connexions</translation>
    </message>
    <message>
        <source>温度状态统计</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>湿度状态统计</source>
        <translation>Humidité</translation>
    </message>
    <message>
        <source>电压状态统计</source>
        <translation>Tension</translation>
    </message>
    <message>
        <source>风扇状态统计</source>
        <translation>Ventilateurs</translation>
    </message>
    <message>
        <source>电源状态统计</source>
        <translation>Alimentations</translation>
    </message>
    <message>
        <source>箱门状态统计</source>
        <translation>Portes des caissons</translation>
    </message>
    <message>
        <source>烟雾状态统计</source>
        <translation>Fumée</translation>
    </message>
    <message>
        <source>排线状态统计</source>
        <translation>Nappes</translation>
    </message>
</context>
<context>
    <name>monitorhub::ScrollWidgetContent</name>
    <message>
        <source>接收卡温度</source>
        <translation>Carte réceptrice</translation>
    </message>
    <message>
        <source>Hub温度</source>
        <translation>Carte HUB</translation>
    </message>
    <message>
        <source>平均数温度</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>灯板温度</source>
        <translation>Module</translation>
    </message>
    <message>
        <source>Hub湿度</source>
        <translation>Carte HUB</translation>
    </message>
    <message>
        <source>监控卡湿度</source>
        <translation>Carte de surveillance</translation>
    </message>
    <message>
        <source>平均数湿度</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>灯板湿度</source>
        <translation>Module</translation>
    </message>
    <message>
        <source>接收卡电压</source>
        <translation>Carte réceptrice</translation>
    </message>
    <message>
        <source>监控卡电压</source>
        <translation>Carte de surveillance</translation>
    </message>
    <message>
        <source>灯板电压</source>
        <translation>Module</translation>
    </message>
    <message>
        <source>正常</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>告警</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermée</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>Ouverte</translation>
    </message>
    <message>
        <source>温度</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>湿度</source>
        <translation>Humidité</translation>
    </message>
    <message>
        <source>电压</source>
        <translation>Tension</translation>
    </message>
    <message>
        <source>烟雾</source>
        <translation>Fumée</translation>
    </message>
    <message>
        <source>箱门</source>
        <translation>Porte du caisson</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
</context>
<context>
    <name>monitorhub::VersionInfo</name>
    <message>
        <source>设备</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>通信口</source>
        <translation>Port com.</translation>
    </message>
    <message>
        <source>主版本</source>
        <translation>Version principale</translation>
    </message>
    <message>
        <source>子版本</source>
        <translation>Sous-versions</translation>
    </message>
    <message>
        <source>接收卡</source>
        <translation>Cartes réceptrices</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>主控设备</source>
        <translation>Appareils émetteurs</translation>
    </message>
    <message>
        <source>正在刷新接收卡版本信息...</source>
        <translation>Actualisation des versions des cartes réceptrices...</translation>
    </message>
    <message>
        <source>正在刷新版本信息...</source>
        <translation>Actualisation des versions...</translation>
    </message>
    <message>
        <source>发送卡版本信息刷新成功！</source>
        <translation>Versions des cartes émettrices actualisées !</translation>
    </message>
    <message>
        <source>接收卡版本信息刷新成功！</source>
        <translation>Versions des cartes réceptrices actualisées !</translation>
    </message>
    <message>
        <source>版本信息刷新成功！</source>
        <translation>Versions actualisées !</translation>
    </message>
    <message>
        <source>发送卡版本信息刷新失败！</source>
        <translation>Échec de l&apos;actualisation des versions des cartes émettrices !</translation>
    </message>
    <message>
        <source>接收卡版本信息刷新失败！</source>
        <translation>Échec de l&apos;actualisation des versions des cartes réceptrices !</translation>
    </message>
    <message>
        <source>版本信息刷新失败！</source>
        <translation>Échec de l&apos;actualisation des versions !</translation>
    </message>
</context>
<context>
    <name>monitorhub::WindingMonitorWidget</name>
    <message>
        <source>第一组</source>
        <translation>Groupe 1</translation>
    </message>
    <message>
        <source>第二组</source>
        <translation>Groupe 2</translation>
    </message>
    <message>
        <source>第三组</source>
        <translation>Groupe 3</translation>
    </message>
    <message>
        <source>第四组</source>
        <translation>Groupe 4</translation>
    </message>
    <message>
        <source>第五组</source>
        <translation>Groupe 5</translation>
    </message>
    <message>
        <source>第六组</source>
        <translation>Groupe 6</translation>
    </message>
    <message>
        <source>第七组</source>
        <translation>Groupe 7</translation>
    </message>
    <message>
        <source>第八组</source>
        <translation>Groupe 8</translation>
    </message>
    <message>
        <source>第九组</source>
        <translation>Groupe 9</translation>
    </message>
    <message>
        <source>第十组</source>
        <translation>Groupe 10</translation>
    </message>
    <message>
        <source>第十一组</source>
        <translation>Groupe 11</translation>
    </message>
    <message>
        <source>第十二组</source>
        <translation>Groupe 12</translation>
    </message>
    <message>
        <source>第十三组</source>
        <translation>Groupe 13</translation>
    </message>
    <message>
        <source>第十四组</source>
        <translation>Groupe 14</translation>
    </message>
    <message>
        <source>第十五组</source>
        <translation>Groupe 15</translation>
    </message>
    <message>
        <source>第十六组</source>
        <translation>Groupe 16</translation>
    </message>
    <message>
        <source>排线检测</source>
        <translation>Contrôle des nappes</translation>
    </message>
</context>
<context>
    <name>sourceMapDialog</name>
    <message>
        <source>源映射</source>
        <translation>Mappage des sources</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>自适应</source>
        <translation>Ajuster</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>背景</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>网格</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>选择图片</source>
        <translation>Sélectionner une image</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>图片格式不正确</source>
        <translation>Le format de l&apos;image n&apos;est pas correct</translation>
    </message>
</context>
<context>
    <name>MultiBatchFileIO</name>
    <message>
        <source>文件不存在</source>
        <translation>le fichier n&apos;existe pas</translation>
    </message>
    <message>
        <source>不是普通文件</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>文件过大，不是调整文件</source>
        <translation>le fichier est trop volumineux pour un fichier de réglage</translation>
    </message>
    <message>
        <source>文件无法读取</source>
        <translation>le fichier ne peut pas être lu</translation>
    </message>
    <message>
        <source>该文件不是调整文件，或由其他密钥写入</source>
        <translation>le fichier n&apos;est pas un fichier de réglage ou a été écrit avec une autre clé</translation>
    </message>
    <message>
        <source>调整文件不完整或已损坏</source>
        <translation>le fichier de réglage est incomplet ou endommagé</translation>
    </message>
</context>
<context>
    <name>AdjustFileBatches</name>
    <message>
        <source>文件中没有批次</source>
        <translation>le fichier ne contient aucun lot</translation>
    </message>
    <message>
        <source>批次%1没有状态记录</source>
        <translation>le lot %1 n&apos;a pas d&apos;enregistrement d&apos;état</translation>
    </message>
    <message>
        <source>批次%1没有名称</source>
        <translation>le lot %1 n&apos;a pas de nom</translation>
    </message>
    <message>
        <source>批次%1没有系数结果</source>
        <translation>le lot %1 n&apos;a pas de résultat de coefficients</translation>
    </message>
</context>
<context>
    <name>SystemConfigManager</name>
    <message>
        <source>%1 无法读取（%2），也无法移到一旁（%3）；设置未保存</source>
        <translation>%1 n&apos;a pas pu être lu (%2) ni mis de côté (%3) ; les réglages n&apos;ont pas été enregistrés</translation>
    </message>
</context>
</TS>
