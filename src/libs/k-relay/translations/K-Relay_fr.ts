<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>QObject</name>
    <message>
        <location filename="../krelaydll.cpp" line="81"/>
        <location filename="../standalone/main.cpp" line="45"/>
        <source>初始化日志文件失败！</source>
        <translation>Échec de l&apos;initialisation du fichier journal !</translation>
    </message>
</context>
<context>
    <name>krelay::AdapterSettingThread</name>
    <message>
        <location filename="../devicemodel/AdapterSettingThread.cpp" line="189"/>
        <source>超时</source>
        <translation>Délai dépassé</translation>
    </message>
</context>
<context>
    <name>krelay::BrowseBackupWidget</name>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseBackupWidget.cpp" line="41"/>
        <source>正在准备备份数据</source>
        <translation>Préparation des données de sauvegarde</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseBackupWidget.cpp" line="52"/>
        <source>请求数据中</source>
        <translation>Demande de données</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseBackupWidget.cpp" line="64"/>
        <source>保存</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseBackupWidget.cpp" line="65"/>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseBackupWidget.cpp" line="104"/>
        <source>开始备份数据</source>
        <translation>Sauvegarde des données</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseBackupWidget.cpp" line="107"/>
        <source>备份成功</source>
        <translation>Sauvegarde réussie</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseBackupWidget.cpp" line="122"/>
        <source>备份失败!</source>
        <translation>Échec de la sauvegarde !</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseBackupWidget.cpp" line="133"/>
        <source>备份文件</source>
        <translation>Fichier de sauvegarde</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseBackupWidget.cpp" line="140"/>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseBackupWidget.cpp" line="140"/>
        <source>备份文件保存失败：</source>
        <translation>Impossible d&apos;enregistrer le fichier de sauvegarde : </translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseBackupWidget.cpp" line="140"/>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseBackupWidget.cpp" line="133"/>
        <source>保存文件</source>
        <translation>Enregistrer le fichier</translation>
    </message>
</context>
<context>
    <name>krelay::BrowseDeviceTreeWidget</name>
    <message>
        <location filename="../Widgets/MainBrowseWidget/devicelist/BrowseDeviceTreeWidget.cpp" line="550"/>
        <source>选中设备</source>
        <translation>Appareil sélectionné</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/devicelist/BrowseDeviceTreeWidget.cpp" line="804"/>
        <source>提示</source>
        <translation>Info</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/devicelist/BrowseDeviceTreeWidget.cpp" line="804"/>
        <source>所选设备已在设备列表中！</source>
        <translation>Les appareils choisis sont déjà dans la liste !</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/devicelist/BrowseDeviceTreeWidget.cpp" line="804"/>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>krelay::BrowseDeviceWidget</name>
    <message>
        <location filename="../Widgets/MainBrowseWidget/devicelist/BrowseDeviceWidget.cpp" line="36"/>
        <location filename="../Widgets/MainBrowseWidget/devicelist/BrowseDeviceWidget.cpp" line="106"/>
        <source>设备</source>
        <translation>Appareils</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/devicelist/BrowseDeviceWidget.cpp" line="46"/>
        <location filename="../Widgets/MainBrowseWidget/devicelist/BrowseDeviceWidget.cpp" line="108"/>
        <source>添加设备</source>
        <translation>Ajouter un appareil</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/devicelist/BrowseDeviceWidget.cpp" line="83"/>
        <location filename="../Widgets/MainBrowseWidget/devicelist/BrowseDeviceWidget.cpp" line="109"/>
        <source>发现新设备</source>
        <translation>Nouvel appareil détecté</translation>
    </message>
</context>
<context>
    <name>krelay::BrowseFirmwareWidget</name>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseFirmwareWidget.cpp" line="70"/>
        <location filename="../Widgets/ToolDialogs/BrowseFirmwareWidget.cpp" line="79"/>
        <source>更新</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseFirmwareWidget.cpp" line="80"/>
        <source>固件程序升级</source>
        <translation>Mise à niveau du firmware</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseFirmwareWidget.cpp" line="81"/>
        <source>版本号</source>
        <translation>Version</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseFirmwareWidget.cpp" line="82"/>
        <source>程序路径</source>
        <translation>Dossier du paquet</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseFirmwareWidget.cpp" line="109"/>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseFirmwareWidget.cpp" line="118"/>
        <source>程序包的描述文件无法读取，请选择正确的程序包路径！</source>
        <translation>La description du paquet est illisible. Choisissez un dossier de paquet valide !</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseFirmwareWidget.cpp" line="138"/>
        <source>选择目录</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseFirmwareWidget.cpp" line="148"/>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseFirmwareWidget.cpp" line="148"/>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseFirmwareWidget.cpp" line="154"/>
        <source>设备参数异常，请重新连接设备！</source>
        <translation>Les paramètres de l&apos;appareil ne sont pas valides. Reconnectez l&apos;appareil !</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseFirmwareWidget.cpp" line="161"/>
        <source>升级包与设备不匹配，请选择正确的程序包路径！</source>
        <translation>Le paquet ne correspond pas à l&apos;appareil. Choisissez le bon dossier de paquet !</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseFirmwareWidget.cpp" line="167"/>
        <source>设备未连接或正忙，升级未开始。</source>
        <translation>L&apos;appareil n&apos;est pas connecté ou est occupé ; la mise à niveau n&apos;a pas démarré.</translation>
    </message>
    <message>
        <source>升级包缺少程序文件%1，请选择正确的程序包路径！</source>
        <translation>Il manque au paquet le fichier programme %1. Choisissez le bon dossier de paquet !</translation>
    </message>
    <message>
        <source>升级包的程序文件%1无法解密，请选择正确的程序包路径！</source>
        <translation>Le fichier programme %1 du paquet ne peut pas être déchiffré. Choisissez le bon dossier de paquet !</translation>
    </message>
    <message>
        <source>升级包的程序文件%1校验出错，请选择正确的程序包路径！</source>
        <translation>Le contrôle du fichier programme %1 du paquet a échoué. Choisissez le bon dossier de paquet !</translation>
    </message>
    <message>
        <source>所选文件夹中没有程序包，请选择正确的程序包路径！</source>
        <translation>Le dossier choisi ne contient aucun paquet. Veuillez choisir le bon dossier de paquet !</translation>
    </message>
</context>
<context>
    <name>krelay::BrowseFnKeysWidget</name>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseFnKeysWidget.cpp" line="50"/>
        <location filename="../Widgets/ToolDialogs/BrowseFnKeysWidget.cpp" line="67"/>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseFnKeysWidget.cpp" line="51"/>
        <location filename="../Widgets/ToolDialogs/BrowseFnKeysWidget.cpp" line="68"/>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseFnKeysWidget.cpp" line="61"/>
        <source>Fn键配置</source>
        <translation>Touche Fn</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseFnKeysWidget.cpp" line="62"/>
        <source>将Fn键配置为:</source>
        <translation>Affecter la touche Fn à :</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseFnKeysWidget.cpp" line="63"/>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="532"/>
        <source>锁定</source>
        <translation>Verrouiller</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseFnKeysWidget.cpp" line="64"/>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="530"/>
        <source>黑屏</source>
        <translation>Écran noir</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseFnKeysWidget.cpp" line="65"/>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="534"/>
        <source>正常显示</source>
        <translation>Affichage normal</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseFnKeysWidget.cpp" line="66"/>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="536"/>
        <source>开启双画面</source>
        <translation>Double image</translation>
    </message>
</context>
<context>
    <name>krelay::BrowseInfoConrtolWidget</name>
    <message>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="131"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="298"/>
        <source>主画面</source>
        <translation>Principale</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="131"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="299"/>
        <source>副画面</source>
        <translation>Seconde</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="186"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="303"/>
        <source>画面控制</source>
        <translation>Image</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="196"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="300"/>
        <source>画面黑屏</source>
        <translation>Image noire</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="197"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="301"/>
        <source>画面冻结</source>
        <translation>Figer l&apos;image</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="198"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="302"/>
        <source>正常显示</source>
        <translation>Affichage normal</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="199"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="304"/>
        <source>测试画面</source>
        <translation>Mire de test</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="216"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="305"/>
        <source>播放控制</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="217"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="325"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="327"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="424"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="530"/>
        <source>播放</source>
        <translation>Lire</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="218"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="310"/>
        <source>停止</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="219"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="318"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="409"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="464"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="477"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="535"/>
        <source>快进</source>
        <translation>Avance rapide</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="220"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="317"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="408"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="466"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="475"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="535"/>
        <source>快退</source>
        <translation>Retour rapide</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="221"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="306"/>
        <source>上一曲</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="222"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="307"/>
        <source>下一曲</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="226"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="308"/>
        <source>前USB</source>
        <translation>Avant</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="230"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="309"/>
        <source>后USB</source>
        <translation>Arrière</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="320"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="493"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="547"/>
        <source>列表循环</source>
        <translation>Boucle liste</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="320"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="493"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="544"/>
        <source>单曲循环</source>
        <translation>Boucle titre</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="323"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="428"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="527"/>
        <source>暂停</source>
        <translation>Pause</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="558"/>
        <source>副画面已开启</source>
        <translation>Seconde image activée</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="558"/>
        <source>副画面已关闭</source>
        <translation>Seconde image désactivée</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="790"/>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="790"/>
        <source>独立发送已开启！</source>
        <translation>Envoi indépendant activé !</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="791"/>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>krelay::BrowseInfoPreviewWidget</name>
    <message>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoPreviewWidget.cpp" line="122"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoPreviewWidget.cpp" line="314"/>
        <source>屏幕</source>
        <translation>Écran</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoPreviewWidget.cpp" line="145"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoPreviewWidget.cpp" line="316"/>
        <source>网口</source>
        <translation>Port</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoPreviewWidget.cpp" line="173"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoPreviewWidget.cpp" line="318"/>
        <source>光纤口</source>
        <translation>Fibre</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoPreviewWidget.cpp" line="245"/>
        <source>%1x%2</source>
        <translation>%1x%2</translation>
    </message>
</context>
<context>
    <name>krelay::BrowseInfoTemplateDeleteDialog</name>
    <message>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoTemplateDialogs.cpp" line="207"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoTemplateDialogs.cpp" line="215"/>
        <source>模板</source>
        <translation>Préréglage</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoTemplateDialogs.cpp" line="213"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoTemplateDialogs.cpp" line="216"/>
        <source>删除</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoTemplateDialogs.cpp" line="214"/>
        <source>选择要删除的模板数据</source>
        <translation>Préréglage à supprimer</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoTemplateDialogs.cpp" line="217"/>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>krelay::BrowseInfoTemplateSaveDialog</name>
    <message>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoTemplateDialogs.cpp" line="177"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoTemplateDialogs.cpp" line="185"/>
        <source>模板</source>
        <translation>Préréglage</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoTemplateDialogs.cpp" line="183"/>
        <source>保存</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoTemplateDialogs.cpp" line="184"/>
        <source>保存到模板</source>
        <translation>Enregistrer en préréglage</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoTemplateDialogs.cpp" line="186"/>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoTemplateDialogs.cpp" line="187"/>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>krelay::BrowseInfoTemplateWidget</name>
    <message>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoTemplateWidget.cpp" line="302"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoTemplateWidget.cpp" line="307"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoTemplateWidget.cpp" line="317"/>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoTemplateWidget.cpp" line="302"/>
        <source>是否加载模板？</source>
        <translation>Charger ce préréglage ?</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoTemplateWidget.cpp" line="303"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoTemplateWidget.cpp" line="308"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoTemplateWidget.cpp" line="317"/>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoTemplateWidget.cpp" line="303"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoTemplateWidget.cpp" line="318"/>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoTemplateWidget.cpp" line="307"/>
        <source>模板参数不正确！</source>
        <translation>Cet emplacement ne contient aucun préréglage !</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoTemplateWidget.cpp" line="317"/>
        <source>是否覆盖模板？</source>
        <translation>Écraser ce préréglage ?</translation>
    </message>
</context>
<context>
    <name>krelay::BrowseInfoWidget</name>
    <message>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoWidget.cpp" line="43"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoWidget.cpp" line="64"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoWidget.cpp" line="160"/>
        <source>信息</source>
        <translation>Info</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoWidget.cpp" line="47"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoWidget.cpp" line="65"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoWidget.cpp" line="148"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoWidget.cpp" line="163"/>
        <source>控制</source>
        <translation>Contrôle</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoWidget.cpp" line="51"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoWidget.cpp" line="66"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoWidget.cpp" line="139"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoWidget.cpp" line="166"/>
        <source>模板</source>
        <translation>Modèles</translation>
    </message>
</context>
<context>
    <name>krelay::BrowseMirrorFlipWidget</name>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseMirrorFlipWidget.cpp" line="265"/>
        <location filename="../Widgets/ToolDialogs/BrowseMirrorFlipWidget.cpp" line="279"/>
        <location filename="../Widgets/ToolDialogs/BrowseMirrorFlipWidget.cpp" line="317"/>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseMirrorFlipWidget.cpp" line="266"/>
        <location filename="../Widgets/ToolDialogs/BrowseMirrorFlipWidget.cpp" line="280"/>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseMirrorFlipWidget.cpp" line="276"/>
        <source>镜像翻转</source>
        <translation>Miroir et retournement</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseMirrorFlipWidget.cpp" line="277"/>
        <source>全部网口</source>
        <translation>Tous les ports</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseMirrorFlipWidget.cpp" line="278"/>
        <source>自定义网口</source>
        <translation>Par port</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseMirrorFlipWidget.cpp" line="317"/>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseMirrorFlipWidget.cpp" line="317"/>
        <source>零帧延迟已开启！</source>
        <translation>Délai zéro trame activé !</translation>
    </message>
</context>
<context>
    <name>krelay::BrowsePropertyAudioWidget</name>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyAudioWidget.cpp" line="29"/>
        <source>跟随模式</source>
        <translation>Mode suivi</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyAudioWidget.cpp" line="30"/>
        <source>固定模式</source>
        <translation>Mode fixe</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyAudioWidget.cpp" line="146"/>
        <source>启用音频输出</source>
        <translation>Activer la sortie audio</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyAudioWidget.cpp" line="147"/>
        <source>USB源音频输出</source>
        <translation>Sortie audio de la source USB</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyAudioWidget.cpp" line="148"/>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyAudioWidget.cpp" line="149"/>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyAudioWidget.cpp" line="150"/>
        <source>音量</source>
        <translation>Volume</translation>
    </message>
</context>
<context>
    <name>krelay::BrowsePropertyColortWidget</name>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyColortWidget.cpp" line="27"/>
        <source>对比度</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyColortWidget.cpp" line="28"/>
        <source>饱和度</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyColortWidget.cpp" line="29"/>
        <source>色调</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyColortWidget.cpp" line="30"/>
        <source>锐度</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyColortWidget.cpp" line="127"/>
        <source>应用</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyColortWidget.cpp" line="128"/>
        <source>默认</source>
        <translation>Par défaut</translation>
    </message>
</context>
<context>
    <name>krelay::BrowsePropertyInputWidget</name>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyInputWidget.cpp" line="222"/>
        <source>源类型</source>
        <translation>Type de source</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyInputWidget.cpp" line="223"/>
        <source>排布设置</source>
        <translation>Disposition</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyInputWidget.cpp" line="224"/>
        <source>输入源位数</source>
        <translation>Profondeur de bits</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyInputWidget.cpp" line="225"/>
        <source>预设</source>
        <translation>Préréglage</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyInputWidget.cpp" line="226"/>
        <source>自定义</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyInputWidget.cpp" line="227"/>
        <source>应用</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyInputWidget.cpp" line="228"/>
        <source>源配置</source>
        <translation>Réglages de la source</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyInputWidget.cpp" line="231"/>
        <source>当前源</source>
        <translation>Source actuelle</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyInputWidget.cpp" line="232"/>
        <source>当前分辨率</source>
        <translation>Rés. actuelle</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyInputWidget.cpp" line="438"/>
        <source>%1 * %2 @%3Hz</source>
        <translation>%1 * %2 @%3 Hz</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyInputWidget.cpp" line="576"/>
        <source>提示</source>
        <translation>Info</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyInputWidget.cpp" line="576"/>
        <source>请先选择源类型！</source>
        <translation>Veuillez d&apos;abord choisir un type de source !</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyInputWidget.cpp" line="576"/>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>krelay::BrowsePropertyOutputWidget</name>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyOutputWidget.cpp" line="82"/>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyOutputWidget.cpp" line="84"/>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyOutputWidget.cpp" line="123"/>
        <source>拼接带载</source>
        <translation>Mosaïque</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyOutputWidget.cpp" line="124"/>
        <source>副画面</source>
        <translation>Seconde image</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyOutputWidget.cpp" line="125"/>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyOutputWidget.cpp" line="128"/>
        <source>应用</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyOutputWidget.cpp" line="126"/>
        <source>视频源同步</source>
        <translation>Synchro de la source vidéo</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyOutputWidget.cpp" line="127"/>
        <source>画面偏移</source>
        <translation>Décalage de l&apos;image</translation>
    </message>
</context>
<context>
    <name>krelay::BrowsePropertyPriviewWidget</name>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyPriviewWidget.cpp" line="103"/>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyPriviewWidget.cpp" line="187"/>
        <source>名称</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyPriviewWidget.cpp" line="188"/>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyPriviewWidget.cpp" line="189"/>
        <source>更改</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyPriviewWidget.cpp" line="190"/>
        <source>通信口</source>
        <translation>Port</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyPriviewWidget.cpp" line="191"/>
        <source>协议版本</source>
        <translation>Version protocole</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyPriviewWidget.cpp" line="194"/>
        <source>更多</source>
        <translation>Plus</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyPriviewWidget.cpp" line="195"/>
        <source>程序版本</source>
        <translation>Version programme</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyPriviewWidget.cpp" line="196"/>
        <source>升级</source>
        <translation>Mettre à niveau</translation>
    </message>
</context>
<context>
    <name>krelay::BrowsePropertySystemWidget</name>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertySystemWidget.cpp" line="139"/>
        <source>GenLock</source>
        <translation>GenLock</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertySystemWidget.cpp" line="203"/>
        <source>通道切换特效</source>
        <translation>Effet de commutation</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertySystemWidget.cpp" line="204"/>
        <source>启用3D</source>
        <translation>Activer la 3D</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertySystemWidget.cpp" line="205"/>
        <source>3D设置</source>
        <translation>Réglages 3D</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertySystemWidget.cpp" line="206"/>
        <source>左眼优先</source>
        <translation>Œil gauche d&apos;abord</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertySystemWidget.cpp" line="207"/>
        <source>右眼优先</source>
        <translation>Œil droit d&apos;abord</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertySystemWidget.cpp" line="208"/>
        <source>模式</source>
        <translation>Mode</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertySystemWidget.cpp" line="209"/>
        <source>上下</source>
        <translation>Haut-bas</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertySystemWidget.cpp" line="210"/>
        <source>左右</source>
        <translation>Côte à côte</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertySystemWidget.cpp" line="211"/>
        <source>续帧</source>
        <translation>Séquentiel</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertySystemWidget.cpp" line="212"/>
        <source>液晶锁定</source>
        <translation>Verrouillage LCD</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertySystemWidget.cpp" line="213"/>
        <source>智能灰阶</source>
        <translation>Niveaux de gris intelligents</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertySystemWidget.cpp" line="214"/>
        <source>去隔行</source>
        <translation>Désentrelacement</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertySystemWidget.cpp" line="215"/>
        <source>零帧延迟</source>
        <translation>Délai zéro trame</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertySystemWidget.cpp" line="216"/>
        <source>3D降噪</source>
        <translation>Réduction de bruit 3D</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertySystemWidget.cpp" line="217"/>
        <source>VGA自动调整</source>
        <translation>Réglage auto VGA</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertySystemWidget.cpp" line="218"/>
        <source>ADC校准</source>
        <translation>Étalonnage ADC</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertySystemWidget.cpp" line="488"/>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertySystemWidget.cpp" line="488"/>
        <source>镜像翻转已开启！</source>
        <translation>Miroir activé !</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertySystemWidget.cpp" line="488"/>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/KRelayPanelRules.cpp" line="177"/>
        <location filename="../Widgets/MainBrowseWidget/properties/KRelayPanelRules.cpp" line="193"/>
        <source>关闭</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/KRelayPanelRules.cpp" line="178"/>
        <source>瞬切</source>
        <translation>Coupure</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/KRelayPanelRules.cpp" line="179"/>
        <source>淡入淡出</source>
        <translation>Fondu</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/KRelayPanelRules.cpp" line="180"/>
        <source>弹出</source>
        <translation>Surgissement</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/KRelayPanelRules.cpp" line="181"/>
        <source>中心收缩</source>
        <translation>Réduire au centre</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/KRelayPanelRules.cpp" line="182"/>
        <source>中心放大</source>
        <translation>Agrandir du centre</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/KRelayPanelRules.cpp" line="183"/>
        <source>左上收缩</source>
        <translation>Réduire vers haut-gauche</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/KRelayPanelRules.cpp" line="184"/>
        <source>左上放大</source>
        <translation>Agrandir depuis haut-gauche</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/KRelayPanelRules.cpp" line="194"/>
        <source>自动</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/KRelayPanelRules.cpp" line="195"/>
        <source>低</source>
        <translation>Bas</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/KRelayPanelRules.cpp" line="196"/>
        <source>中等</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/KRelayPanelRules.cpp" line="197"/>
        <source>高</source>
        <translation>Élevé</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/KRelayPanelRules.cpp" line="198"/>
        <source>较高</source>
        <translation>Assez élevé</translation>
    </message>
</context>
<context>
    <name>krelay::BrowsePropertyWidget</name>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyWidget.cpp" line="29"/>
        <source>属性</source>
        <translation>Détails</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyWidget.cpp" line="30"/>
        <source>输入</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyWidget.cpp" line="31"/>
        <source>颜色</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyWidget.cpp" line="32"/>
        <source>输出</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyWidget.cpp" line="33"/>
        <source>系统</source>
        <translation>Système</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyWidget.cpp" line="34"/>
        <source>音频</source>
        <translation>Audio</translation>
    </message>
</context>
<context>
    <name>krelay::BrowseRestoreWidget</name>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseRestoreWidget.cpp" line="132"/>
        <location filename="../Widgets/ToolDialogs/BrowseRestoreWidget.cpp" line="195"/>
        <source>还原</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseRestoreWidget.cpp" line="133"/>
        <source>还原系统配置</source>
        <translation>Système</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseRestoreWidget.cpp" line="133"/>
        <source>还原接收卡配置</source>
        <translation>Cartes réceptrices</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseRestoreWidget.cpp" line="133"/>
        <source>还原发送卡配置</source>
        <translation>Carte émettrice</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseRestoreWidget.cpp" line="148"/>
        <location filename="../Widgets/ToolDialogs/BrowseRestoreWidget.cpp" line="220"/>
        <source>备份文件</source>
        <translation>Fichier de sauvegarde</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseRestoreWidget.cpp" line="175"/>
        <source>还原操作会将整个系统当前运行状态还原到备份文件备份的状态</source>
        <translation>Le rétablissement ramène tout le système à l&apos;état enregistré dans le fichier de sauvegarde</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseRestoreWidget.cpp" line="196"/>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseRestoreWidget.cpp" line="234"/>
        <location filename="../Widgets/ToolDialogs/BrowseRestoreWidget.cpp" line="238"/>
        <location filename="../Widgets/ToolDialogs/BrowseRestoreWidget.cpp" line="241"/>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseRestoreWidget.cpp" line="238"/>
        <source>备份文件过大，不是本设备的备份文件！</source>
        <translation>Le fichier est trop volumineux pour être une sauvegarde de cet appareil !</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseRestoreWidget.cpp" line="235"/>
        <location filename="../Widgets/ToolDialogs/BrowseRestoreWidget.cpp" line="238"/>
        <location filename="../Widgets/ToolDialogs/BrowseRestoreWidget.cpp" line="241"/>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseRestoreWidget.cpp" line="241"/>
        <source>备份文件已损坏或不属于本设备，未还原！</source>
        <translation>Le fichier de sauvegarde est endommagé ou n&apos;appartient pas à cet appareil ; rien n&apos;a été rétabli !</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseRestoreWidget.cpp" line="235"/>
        <source>备份文件无法读取，未还原！</source>
        <translation>Impossible de lire le fichier de sauvegarde ; rien n&apos;a été restauré !</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseRestoreWidget.cpp" line="220"/>
        <source>打开文件</source>
        <translation>Ouvrir un fichier</translation>
    </message>
</context>
<context>
    <name>krelay::BrowseSourceWidget</name>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseSourceWidget.cpp" line="129"/>
        <location filename="../Widgets/ToolDialogs/BrowseSourceWidget.cpp" line="144"/>
        <location filename="../Widgets/ToolDialogs/BrowseSourceWidget.cpp" line="219"/>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseSourceWidget.cpp" line="130"/>
        <location filename="../Widgets/ToolDialogs/BrowseSourceWidget.cpp" line="145"/>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseSourceWidget.cpp" line="140"/>
        <source>输入源备份</source>
        <translation>Secours des entrées</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseSourceWidget.cpp" line="141"/>
        <source>热备使能</source>
        <translation>Sauvegarde à chaud activée</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseSourceWidget.cpp" line="142"/>
        <source>输入源</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseSourceWidget.cpp" line="143"/>
        <source>备份源</source>
        <translation>Entrée de secours</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseSourceWidget.cpp" line="214"/>
        <location filename="../Widgets/ToolDialogs/BrowseSourceWidget.cpp" line="232"/>
        <source>该源已备份！</source>
        <translation>Cette entrée en secourt déjà une autre !</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseSourceWidget.cpp" line="219"/>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseSourceWidget.cpp" line="256"/>
        <source>输入源不能备份自身：</source>
        <translation>Une entrée ne peut pas se secourir elle-même : </translation>
    </message>
</context>
<context>
    <name>krelay::BrowseTestWidget</name>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseTestWidget.cpp" line="127"/>
        <location filename="../Widgets/ToolDialogs/BrowseTestWidget.cpp" line="436"/>
        <source>正常显示</source>
        <translation>Affichage normal</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseTestWidget.cpp" line="129"/>
        <location filename="../Widgets/ToolDialogs/BrowseTestWidget.cpp" line="429"/>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseTestWidget.cpp" line="130"/>
        <location filename="../Widgets/ToolDialogs/BrowseTestWidget.cpp" line="430"/>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseTestWidget.cpp" line="428"/>
        <source>自测试</source>
        <translation>Autotest</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseTestWidget.cpp" line="431"/>
        <source>测试画面</source>
        <translation>Mire de test</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseTestWidget.cpp" line="432"/>
        <source>亮度</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseTestWidget.cpp" line="433"/>
        <source>间距</source>
        <translation>Espacement</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseTestWidget.cpp" line="434"/>
        <source>速度</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseTestWidget.cpp" line="435"/>
        <source>测试类型</source>
        <translation>Type de test</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseTestWidget.cpp" line="437"/>
        <source>自测参数</source>
        <translation>Paramètres de test</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseTestWidget.cpp" line="438"/>
        <source>重置</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="220"/>
        <source>黑色</source>
        <translation>Noir</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="221"/>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="297"/>
        <source>红色</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="222"/>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="298"/>
        <source>绿色</source>
        <translation>Vert</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="223"/>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="299"/>
        <source>蓝色</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="224"/>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="300"/>
        <source>白色</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="225"/>
        <source>竖条</source>
        <translation>Barres verticales</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="226"/>
        <source>横条</source>
        <translation>Barres horizontales</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="227"/>
        <source>棋盘</source>
        <translation>Damier</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="228"/>
        <source>水平红色渐变</source>
        <translation>Dégradé rouge horizontal</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="230"/>
        <source>水平绿色渐变</source>
        <translation>Dégradé vert horizontal</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="232"/>
        <source>水平蓝色渐变</source>
        <translation>Dégradé bleu horizontal</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="234"/>
        <source>水平白色渐变</source>
        <translation>Dégradé blanc horizontal</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="236"/>
        <source>垂直红色渐变</source>
        <translation>Dégradé rouge vertical</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="238"/>
        <source>垂直绿色渐变</source>
        <translation>Dégradé vert vertical</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="240"/>
        <source>垂直蓝色渐变</source>
        <translation>Dégradé bleu vertical</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="242"/>
        <source>垂直白色渐变</source>
        <translation>Dégradé blanc vertical</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="245"/>
        <source>白色横线</source>
        <translation>Lignes horizontales blanches</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="246"/>
        <source>白色竖线</source>
        <translation>Lignes verticales blanches</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="247"/>
        <source>白色左斜</source>
        <translation>Obliques blanches à gauche</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="248"/>
        <source>白色右斜</source>
        <translation>Obliques blanches à droite</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="249"/>
        <source>横竖线交叉</source>
        <translation>Grille</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="250"/>
        <source>左斜右斜交叉</source>
        <translation>Grille diagonale</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="252"/>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="267"/>
        <source>定位</source>
        <translation>Repérage</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="261"/>
        <source>纯色</source>
        <translation>Couleur unie</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="263"/>
        <source>渐变</source>
        <translation>Dégradé</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="265"/>
        <source>网格</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="301"/>
        <source>横线</source>
        <translation>Lignes horizontales</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="302"/>
        <source>竖线</source>
        <translation>Lignes verticales</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="303"/>
        <source>斜扫</source>
        <translation>Balayage diagonal</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="304"/>
        <source>256灰度</source>
        <translation>256 niveaux de gris</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="305"/>
        <source>老化</source>
        <translation>Vieillissement</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="306"/>
        <source>预存画面显示</source>
        <translation>Image préenregistrée</translation>
    </message>
</context>
<context>
    <name>krelay::BrowseThresholdWidget</name>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseThresholdWidget.cpp" line="102"/>
        <location filename="../Widgets/ToolDialogs/BrowseThresholdWidget.cpp" line="116"/>
        <location filename="../Widgets/ToolDialogs/BrowseThresholdWidget.cpp" line="180"/>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseThresholdWidget.cpp" line="103"/>
        <location filename="../Widgets/ToolDialogs/BrowseThresholdWidget.cpp" line="117"/>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseThresholdWidget.cpp" line="113"/>
        <source>监控阈值</source>
        <translation>Seuils de surveillance</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseThresholdWidget.cpp" line="114"/>
        <source>正常工作的温度范围</source>
        <translation>Plage de temp. normale</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseThresholdWidget.cpp" line="115"/>
        <source>正常工作的电压范围</source>
        <translation>Plage de tension normale</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseThresholdWidget.cpp" line="180"/>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="347"/>
        <source>温度的最小值不能为空！</source>
        <translation>La température minimale ne doit pas être vide !</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="349"/>
        <source>温度的最大值不能为空！</source>
        <translation>La température maximale ne doit pas être vide !</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="351"/>
        <source>电压的最小值不能为空！</source>
        <translation>La tension minimale ne doit pas être vide !</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="353"/>
        <source>电压的最大值不能为空！</source>
        <translation>La tension maximale ne doit pas être vide !</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="355"/>
        <source>温度的最小值不能超过最大值！</source>
        <translation>La température minimale ne doit pas dépasser la maximale !</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="357"/>
        <source>电压的最小值不能超过最大值！</source>
        <translation>La tension minimale ne doit pas dépasser la maximale !</translation>
    </message>
</context>
<context>
    <name>krelay::BrowseViewPipBtnWidget</name>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPipBtnWidget.cpp" line="29"/>
        <source>撤销</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPipBtnWidget.cpp" line="30"/>
        <source>恢复</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPipBtnWidget.cpp" line="31"/>
        <source>放大</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPipBtnWidget.cpp" line="32"/>
        <source>缩小</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPipBtnWidget.cpp" line="33"/>
        <source>主副交换</source>
        <translation>Permuter principale et PIP</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPipBtnWidget.cpp" line="34"/>
        <source>水平分布</source>
        <translation>Côte à côte</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPipBtnWidget.cpp" line="35"/>
        <source>垂直分布</source>
        <translation>L&apos;une sur l&apos;autre</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPipBtnWidget.cpp" line="36"/>
        <source>居中</source>
        <translation>Centrer</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPipBtnWidget.cpp" line="37"/>
        <source>左上分布</source>
        <translation>En haut à gauche</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPipBtnWidget.cpp" line="38"/>
        <source>左下分布</source>
        <translation>En bas à gauche</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPipBtnWidget.cpp" line="39"/>
        <source>右上分布</source>
        <translation>En haut à droite</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPipBtnWidget.cpp" line="40"/>
        <source>右下分布</source>
        <translation>En bas à droite</translation>
    </message>
</context>
<context>
    <name>krelay::BrowseViewPipWidget</name>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPipWidget.cpp" line="38"/>
        <source>左上分布</source>
        <translation>En haut à gauche</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPipWidget.cpp" line="39"/>
        <source>左下分布</source>
        <translation>En bas à gauche</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPipWidget.cpp" line="40"/>
        <source>右上分布</source>
        <translation>En haut à droite</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPipWidget.cpp" line="41"/>
        <source>右下分布</source>
        <translation>En bas à droite</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPipWidget.cpp" line="42"/>
        <source>居中</source>
        <translation>Centrer</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPipWidget.cpp" line="43"/>
        <source>垂直分布</source>
        <translation>L&apos;une sur l&apos;autre</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPipWidget.cpp" line="44"/>
        <source>水平分布</source>
        <translation>Côte à côte</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPipWidget.cpp" line="116"/>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPipWidget.cpp" line="199"/>
        <source>主屏幕</source>
        <translation>Principal</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPipWidget.cpp" line="122"/>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPipWidget.cpp" line="200"/>
        <source>副屏幕</source>
        <translation>PIP</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPipWidget.cpp" line="264"/>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPipWidget.cpp" line="265"/>
        <source>屏体小于128*64，不支持</source>
        <translation>L&apos;écran est inférieur à 128*64 et ne prend pas en charge : </translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPipWidget.cpp" line="266"/>
        <source>!</source>
        <translation> !</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPipWidget.cpp" line="267"/>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>krelay::BrowseViewPreviewWidget</name>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPreviewWidget.cpp" line="135"/>
        <source>CorvaS HD</source>
        <translation>CorvaS HD</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPreviewWidget.cpp" line="136"/>
        <source>Deep的设备介绍</source>
        <translation>À propos du CorvaS HD</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPreviewWidget.cpp" line="137"/>
        <source>KelpA</source>
        <translation>KelpA</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPreviewWidget.cpp" line="138"/>
        <source>KelpA的设备介绍</source>
        <translation>À propos du KelpA</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPreviewWidget.cpp" line="139"/>
        <source>KelpB</source>
        <translation>KelpB</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPreviewWidget.cpp" line="140"/>
        <source>KelpB的设备介绍</source>
        <translation>À propos du KelpB</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPreviewWidget.cpp" line="141"/>
        <source>CorvaU</source>
        <translation>CorvaU</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPreviewWidget.cpp" line="142"/>
        <source>CorvaU的设备介绍</source>
        <translation>À propos du CorvaU</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPreviewWidget.cpp" line="143"/>
        <source>CorvaL</source>
        <translation>CorvaL</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPreviewWidget.cpp" line="144"/>
        <source>CorvaL的设备介绍</source>
        <translation>À propos du CorvaL</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPreviewWidget.cpp" line="145"/>
        <source>CorvaM</source>
        <translation>CorvaM</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPreviewWidget.cpp" line="146"/>
        <source>CorvaM的设备介绍</source>
        <translation>À propos du CorvaM</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPreviewWidget.cpp" line="148"/>
        <source>CorvaP/CorvaN</source>
        <translation>CorvaP/CorvaN</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPreviewWidget.cpp" line="149"/>
        <source>CorvaP/CorvaN的设备介绍</source>
        <translation>À propos du CorvaP/CorvaN</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPreviewWidget.cpp" line="150"/>
        <source>Velora HD</source>
        <translation>Velora HD</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPreviewWidget.cpp" line="151"/>
        <source>Velora HD的设备介绍</source>
        <translation>À propos du Velora HD</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPreviewWidget.cpp" line="152"/>
        <source>TarnA</source>
        <translation>TarnA</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPreviewWidget.cpp" line="153"/>
        <source>TarnA的设备介绍</source>
        <translation>À propos du TarnA</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPreviewWidget.cpp" line="154"/>
        <source>TarnB</source>
        <translation>TarnB</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPreviewWidget.cpp" line="155"/>
        <source>TarnB的设备介绍</source>
        <translation>À propos du TarnB</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPreviewWidget.cpp" line="156"/>
        <source>TarnC</source>
        <translation>TarnC</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPreviewWidget.cpp" line="157"/>
        <source>TarnC的设备介绍</source>
        <translation>À propos du TarnC</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPreviewWidget.cpp" line="158"/>
        <source>PrylA</source>
        <translation>PrylA</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPreviewWidget.cpp" line="159"/>
        <source>PrylA的设备介绍</source>
        <translation>À propos du PrylA</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPreviewWidget.cpp" line="160"/>
        <source>PrylB</source>
        <translation>PrylB</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPreviewWidget.cpp" line="161"/>
        <source>PrylB的设备介绍</source>
        <translation>À propos du PrylB</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPreviewWidget.cpp" line="162"/>
        <source>PrylD</source>
        <translation>PrylD</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPreviewWidget.cpp" line="163"/>
        <source>PrylD的设备介绍</source>
        <translation>À propos du PrylD</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPreviewWidget.cpp" line="164"/>
        <source>PrylE</source>
        <translation>PrylE</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPreviewWidget.cpp" line="165"/>
        <source>PrylE的设备介绍</source>
        <translation>À propos du PrylE</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPreviewWidget.cpp" line="166"/>
        <source>PrylF</source>
        <translation>PrylF</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPreviewWidget.cpp" line="167"/>
        <source>PrylF的设备介绍</source>
        <translation>À propos du PrylF</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPreviewWidget.cpp" line="168"/>
        <source>KelpC</source>
        <translation>KelpC</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPreviewWidget.cpp" line="169"/>
        <source>KelpC的设备介绍</source>
        <translation>À propos du KelpC</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPreviewWidget.cpp" line="170"/>
        <source>KelpD</source>
        <translation>KelpD</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPreviewWidget.cpp" line="171"/>
        <source>KelpD的设备介绍</source>
        <translation>À propos du KelpD</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPreviewWidget.cpp" line="172"/>
        <source>CorvaP PRO</source>
        <translation>CorvaP PRO</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPreviewWidget.cpp" line="173"/>
        <source>CorvaP PRO的设备介绍</source>
        <translation>À propos du CorvaP PRO</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPreviewWidget.cpp" line="174"/>
        <source>CorvaP QUEN</source>
        <translation>CorvaP QUEN</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPreviewWidget.cpp" line="175"/>
        <source>CorvaP QUEN的设备介绍</source>
        <translation>À propos du CorvaP QUEN</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPreviewWidget.cpp" line="176"/>
        <source>CorvaT</source>
        <translation>CorvaT</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPreviewWidget.cpp" line="177"/>
        <source>CorvaT的设备介绍</source>
        <translation>À propos du CorvaT</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPreviewWidget.cpp" line="178"/>
        <source>CorvaW</source>
        <translation>CorvaW</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPreviewWidget.cpp" line="179"/>
        <source>CorvaW的设备介绍</source>
        <translation>À propos du CorvaW</translation>
    </message>
</context>
<context>
    <name>krelay::BrowseViewWidget</name>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewWidget.cpp" line="41"/>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewWidget.cpp" line="44"/>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewWidget.cpp" line="74"/>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewWidget.cpp" line="75"/>
        <source>PIP</source>
        <translation>PIP</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewWidget.cpp" line="43"/>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewWidget.cpp" line="45"/>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewWidget.cpp" line="95"/>
        <source>概览</source>
        <translation>Vue d&apos;ensemble</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewWidget.cpp" line="82"/>
        <source>输出</source>
        <translation>Sortie</translation>
    </message>
</context>
<context>
    <name>krelay::ConfigurationSettingDialog</name>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/ConfigurationSettingDialog.cpp" line="38"/>
        <source>2x2</source>
        <translation>2x2</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/ConfigurationSettingDialog.cpp" line="39"/>
        <source>4x1</source>
        <translation>4x1</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/ConfigurationSettingDialog.cpp" line="40"/>
        <source>1x4</source>
        <translation>1x4</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/ConfigurationSettingDialog.cpp" line="41"/>
        <source>2x1</source>
        <translation>2x1</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/ConfigurationSettingDialog.cpp" line="42"/>
        <source>1x2</source>
        <translation>1x2</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/ConfigurationSettingDialog.cpp" line="43"/>
        <source>1x3</source>
        <translation>1x3</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/ConfigurationSettingDialog.cpp" line="44"/>
        <source>3x1</source>
        <translation>3x1</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/ConfigurationSettingDialog.cpp" line="194"/>
        <source>排布设置</source>
        <translation>Disposition</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/ConfigurationSettingDialog.cpp" line="195"/>
        <source>排布方式</source>
        <translation>Disposition</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/ConfigurationSettingDialog.cpp" line="196"/>
        <source>源</source>
        <translation>Source</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/ConfigurationSettingDialog.cpp" line="197"/>
        <source>拼接宽度</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/ConfigurationSettingDialog.cpp" line="198"/>
        <source>拼接高度</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/ConfigurationSettingDialog.cpp" line="199"/>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/ConfigurationSettingDialog.cpp" line="200"/>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>krelay::CustomWidget</name>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/CustomWidget.cpp" line="80"/>
        <source>宽度</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/CustomWidget.cpp" line="81"/>
        <source>高度</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/CustomWidget.cpp" line="82"/>
        <source>刷新率</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/CustomWidget.cpp" line="83"/>
        <source>子输入</source>
        <translation>Sous-entrée</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/CustomWidget.cpp" line="84"/>
        <source>更多</source>
        <translation>Plus</translation>
    </message>
</context>
<context>
    <name>krelay::DeviceDataAdapterForKrelay</name>
    <message>
        <location filename="../devicemodel/DeviceDataAdapterForKrelay.cpp" line="266"/>
        <source>服务未连接</source>
        <translation>Le service n&apos;est pas connecté</translation>
    </message>
    <message>
        <location filename="../devicemodel/DeviceDataAdapterForKrelay.cpp" line="275"/>
        <source>注册服务失败</source>
        <translation>Échec de l&apos;enregistrement auprès du service</translation>
    </message>
    <message>
        <location filename="../devicemodel/DeviceDataAdapterForKrelay.cpp" line="304"/>
        <source>连接控制器失败</source>
        <translation>Échec de la connexion aux contrôleurs</translation>
    </message>
    <message>
        <location filename="../devicemodel/DeviceDataAdapterForKrelay.cpp" line="308"/>
        <source>未找到设备</source>
        <translation>Aucun appareil trouvé</translation>
    </message>
    <message>
        <location filename="../devicemodel/DeviceDataAdapterForKrelay.cpp" line="328"/>
        <source>超时</source>
        <translation>Délai dépassé</translation>
    </message>
</context>
<context>
    <name>krelay::DrawerItemKrelay</name>
    <message>
        <location filename="../Widgets/MainBrowseWidget/devicelist/DrawerItemKrelay.cpp" line="37"/>
        <location filename="../Widgets/MainBrowseWidget/devicelist/DrawerItemKrelay.cpp" line="44"/>
        <source>数量</source>
        <translation>Nombre</translation>
    </message>
</context>
<context>
    <name>krelay::IKrelayAccessor</name>
    <message>
        <location filename="../devicemodel/IKrelayAccessor.cpp" line="50"/>
        <source>回读所有参数失败</source>
        <translation>Échec de la relecture de tous les paramètres</translation>
    </message>
    <message>
        <location filename="../devicemodel/IKrelayAccessor.cpp" line="51"/>
        <source>回读主画面参数失败</source>
        <translation>Échec de la relecture des paramètres de l&apos;image principale</translation>
    </message>
    <message>
        <location filename="../devicemodel/IKrelayAccessor.cpp" line="52"/>
        <source>回读副画面参数失败</source>
        <translation>Échec de la relecture des paramètres de la seconde image</translation>
    </message>
    <message>
        <location filename="../devicemodel/IKrelayAccessor.cpp" line="92"/>
        <source>当前版本不支持此操作</source>
        <translation>Cette version ne prend pas en charge l&apos;opération</translation>
    </message>
</context>
<context>
    <name>krelay::InitSystemCfgFile</name>
    <message>
        <location filename="../InitSystemCfgFile.cpp" line="153"/>
        <source>语言设置保存失败：%1</source>
        <translation>Le réglage de la langue n&apos;a pas pu être enregistré : %1</translation>
    </message>
</context>
<context>
    <name>krelay::InputMoreWidget</name>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/InputMoreWidget.cpp" line="18"/>
        <source>水平前肩</source>
        <translation>Palier av. H</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/InputMoreWidget.cpp" line="18"/>
        <source>水平消隐</source>
        <translation>Suppr. H</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/InputMoreWidget.cpp" line="19"/>
        <source>水平同步</source>
        <translation>Synchro H</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/InputMoreWidget.cpp" line="19"/>
        <source>垂直前肩</source>
        <translation>Palier avant V</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/InputMoreWidget.cpp" line="20"/>
        <source>垂直消隐</source>
        <translation>Suppr. V</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/InputMoreWidget.cpp" line="20"/>
        <source>垂直同步</source>
        <translation>Synchro V</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/InputMoreWidget.cpp" line="79"/>
        <source>水平极性</source>
        <translation>Polarité H</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/InputMoreWidget.cpp" line="80"/>
        <source>垂直极性</source>
        <translation>Polarité V</translation>
    </message>
</context>
<context>
    <name>krelay::KRelayMainWindow</name>
    <message>
        <location filename="../KRelayMainWindow.cpp" line="68"/>
        <source>最小化</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <location filename="../KRelayMainWindow.cpp" line="69"/>
        <source>最大化</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <location filename="../KRelayMainWindow.cpp" line="70"/>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location filename="../KRelayMainWindow.cpp" line="71"/>
        <source>向下还原</source>
        <translation>Niveau inférieur</translation>
    </message>
    <message>
        <location filename="../KRelayMainWindow.cpp" line="96"/>
        <source>语言</source>
        <translation>Langue</translation>
    </message>
</context>
<context>
    <name>krelay::MainBrowseWidget</name>
    <message>
        <location filename="../Widgets/MainBrowseWidget/MainBrowseWidget.cpp" line="464"/>
        <source>当前程序版本不匹配，请升级至</source>
        <translation>Le programme de l&apos;appareil ne correspond pas ; mettez à niveau vers </translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/MainBrowseWidget.cpp" line="467"/>
        <source>升级</source>
        <translation>Mettre à niveau</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/MainBrowseWidget.cpp" line="487"/>
        <source>V%1或以上版本。</source>
        <translation>V%1 ou ultérieure.</translation>
    </message>
</context>
<context>
    <name>krelay::MainStatusBar</name>
    <message>
        <location filename="../shell/MainStatusBar.cpp" line="36"/>
        <source>设备未就绪</source>
        <translation>Appareil non prêt</translation>
    </message>
</context>
<context>
    <name>krelay::MainToolBar</name>
    <message>
        <location filename="../shell/MainToolBar.cpp" line="35"/>
        <source>此功能尚未提供。</source>
        <translation>Cette fonction n&apos;est pas encore disponible.</translation>
    </message>
    <message>
        <location filename="../shell/MainToolBar.cpp" line="55"/>
        <source>重连设备</source>
        <translation>Reconnecter</translation>
    </message>
    <message>
        <location filename="../shell/MainToolBar.cpp" line="57"/>
        <source>刷新</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <location filename="../shell/MainToolBar.cpp" line="59"/>
        <source>返回出厂</source>
        <translation>Usine</translation>
    </message>
    <message>
        <location filename="../shell/MainToolBar.cpp" line="61"/>
        <source>设备固化</source>
        <translation>Mémoriser</translation>
    </message>
    <message>
        <location filename="../shell/MainToolBar.cpp" line="63"/>
        <source>固件升级</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <location filename="../shell/MainToolBar.cpp" line="65"/>
        <source>自测试</source>
        <translation>Autotest</translation>
    </message>
    <message>
        <location filename="../shell/MainToolBar.cpp" line="67"/>
        <source>监控阈值</source>
        <translation>Seuils</translation>
    </message>
    <message>
        <location filename="../shell/MainToolBar.cpp" line="69"/>
        <source>镜像翻转</source>
        <translation>Miroir/retourn.</translation>
    </message>
    <message>
        <location filename="../shell/MainToolBar.cpp" line="72"/>
        <source>Fn键配置</source>
        <translation>Touche Fn</translation>
    </message>
    <message>
        <location filename="../shell/MainToolBar.cpp" line="75"/>
        <source>输入源备份</source>
        <translation>Secours des entrées</translation>
    </message>
    <message>
        <location filename="../shell/MainToolBar.cpp" line="117"/>
        <source>保存</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location filename="../shell/MainToolBar.cpp" line="119"/>
        <source>备份</source>
        <translation>Sauvegarde</translation>
    </message>
    <message>
        <location filename="../shell/MainToolBar.cpp" line="121"/>
        <source>还原</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <location filename="../shell/MainToolBar.cpp" line="179"/>
        <source>语言</source>
        <translation>Langue</translation>
    </message>
</context>
<context>
    <name>krelay::MainWindow</name>
    <message>
        <location filename="../shell/KRelayParamFile.cpp" line="376"/>
        <source>参数文件不存在。</source>
        <translation>Le fichier de paramètres n&apos;existe pas.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayParamFile.cpp" line="378"/>
        <source>参数文件是一个链接，已拒绝。</source>
        <translation>Le fichier de paramètres est un lien ; il a été refusé.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayParamFile.cpp" line="380"/>
        <source>参数文件过大，已拒绝。</source>
        <translation>Le fichier de paramètres est trop volumineux ; il a été refusé.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayParamFile.cpp" line="384"/>
        <source>参数文件格式错误，已拒绝。</source>
        <translation>Le fichier de paramètres est mal formé ; il a été refusé.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayParamFile.cpp" line="386"/>
        <source>参数文件无法写入。</source>
        <translation>Impossible d&apos;écrire le fichier de paramètres.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayParamFile.cpp" line="388"/>
        <source>未选择设备。</source>
        <translation>Aucun appareil sélectionné.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayParamFile.cpp" line="390"/>
        <source>参数文件无法读取，未改动。</source>
        <translation>Le fichier de paramètres est illisible ; il a été laissé tel quel.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="10"/>
        <source>设置颜色</source>
        <translation>Définir la couleur</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="11"/>
        <source>设置通讯参数</source>
        <translation>Définir les paramètres de communication</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="12"/>
        <source>切换主通道源</source>
        <translation>Changer la source du canal principal</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="13"/>
        <source>切换副通道源</source>
        <translation>Changer la source du second canal</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="14"/>
        <source>设置显示模式</source>
        <translation>Définir le mode d&apos;affichage</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="15"/>
        <source>加载模板</source>
        <translation>Charger le préréglage</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="16"/>
        <source>保存模板</source>
        <translation>Enregistrer le préréglage</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="17"/>
        <source>删除模板</source>
        <translation>Supprimer le préréglage</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="18"/>
        <source>设置监控阈值</source>
        <translation>Définir les seuils de surveillance</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="19"/>
        <source>设置Fn1按键指向的功能</source>
        <translation>Définir la fonction de la touche Fn1</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="20"/>
        <source>设置备份源</source>
        <translation>Définir l&apos;entrée de secours</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="21"/>
        <source>设置ADC校准</source>
        <translation>Définir l&apos;étalonnage ADC</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="22"/>
        <source>设置VGA自动调整</source>
        <translation>Définir le réglage auto VGA</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="23"/>
        <source>设置去隔行</source>
        <translation>Définir le désentrelacement</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="24"/>
        <source>设置智能灰阶</source>
        <translation>Définir les niveaux de gris intelligents</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="25"/>
        <source>设置3D降噪</source>
        <translation>Définir la réduction de bruit 3D</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="26"/>
        <source>设置3D模式</source>
        <translation>Définir le mode 3D</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="27"/>
        <source>3D设置</source>
        <translation>Réglages 3D</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="28"/>
        <source>设置特效切换</source>
        <translation>Définir l&apos;effet de commutation</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="29"/>
        <source>硬件锁屏</source>
        <translation>Verrouillage matériel de l&apos;écran</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="30"/>
        <source>设置零帧延迟</source>
        <translation>Définir le délai zéro trame</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="31"/>
        <source>设置拼接参数</source>
        <translation>Définir les paramètres de mosaïque</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="32"/>
        <source>设置主画面参数</source>
        <translation>Définir les paramètres de l&apos;image principale</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="33"/>
        <source>设置主画面参数到其它</source>
        <translation>Appliquer les paramètres de l&apos;image principale aux autres</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="34"/>
        <source>设置副画面参数</source>
        <translation>Définir les paramètres de la seconde image</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="35"/>
        <source>设置排布方式</source>
        <translation>Définir la disposition</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="36"/>
        <source>设置位深</source>
        <translation>Définir la profondeur de bits</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="37"/>
        <source>设置视频源的类型</source>
        <translation>Définir le type de source vidéo</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="38"/>
        <source>设置EDID</source>
        <translation>Définir l&apos;EDID</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="39"/>
        <source>切换EDID</source>
        <translation>Changer d&apos;EDID</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="40"/>
        <source>调节音量</source>
        <translation>Régler le volume</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="41"/>
        <source>启用或者禁用音频</source>
        <translation>Activer ou désactiver l&apos;audio</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="42"/>
        <source>设置音频模式</source>
        <translation>Définir le mode audio</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="43"/>
        <source>同步视频源</source>
        <translation>Synchroniser la source vidéo</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="44"/>
        <source>设置PIP布局</source>
        <translation>Définir la disposition PIP</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="45"/>
        <source>设置3D</source>
        <translation>Définir la 3D</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="46"/>
        <location filename="../shell/KRelayResultText.cpp" line="47"/>
        <source>设置自测试画面</source>
        <translation>Définir la mire d&apos;autotest</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="48"/>
        <source>刷新设备</source>
        <translation>Actualiser l&apos;appareil</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="49"/>
        <source>恢复出厂</source>
        <translation>Réglages d&apos;usine</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="50"/>
        <source>升级</source>
        <translation>Mettre à niveau</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="51"/>
        <source>重连设备</source>
        <translation>Reconnecter les appareils</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="52"/>
        <source>参数固化</source>
        <translation>Mémoriser les paramètres</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="53"/>
        <source>主副画面交换</source>
        <translation>Permuter image principale et seconde image</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="54"/>
        <source>设置播放操作</source>
        <translation>Définir la lecture</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="55"/>
        <source>设置开关声音操作</source>
        <translation>Activer ou couper le son</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="56"/>
        <source>设置U盘播放音量大小</source>
        <translation>Définir le volume de lecture USB</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="57"/>
        <source>设置循环方式</source>
        <translation>Définir le mode de boucle</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="58"/>
        <source>设置U盘接口选择</source>
        <translation>Choisir le port USB</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="59"/>
        <source>设备重命名</source>
        <translation>Renommer l&apos;appareil</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="60"/>
        <source>设置镜像翻转</source>
        <translation>Définir miroir et retournement</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="61"/>
        <source>设置一键备份</source>
        <translation>Sauvegarde en un clic</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="62"/>
        <source>还原系统配置</source>
        <translation>Rétablir la configuration système</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="64"/>
        <source>正在设置颜色，请稍候。</source>
        <translation>Réglage de la couleur en cours, veuillez patienter.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="65"/>
        <source>正在设置通讯参数，请稍候。</source>
        <translation>Réglage des paramètres de communication en cours, veuillez patienter.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="66"/>
        <source>正在切换主通道源，请稍候。</source>
        <translation>Changement de la source du canal principal en cours, veuillez patienter.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="67"/>
        <source>正在切换副通道源，请稍候。</source>
        <translation>Changement de la source du second canal en cours, veuillez patienter.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="68"/>
        <source>正在设置显示模式，请稍候。</source>
        <translation>Réglage du mode d&apos;affichage en cours, veuillez patienter.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="69"/>
        <source>正在加载模板，请稍候。</source>
        <translation>Chargement du préréglage en cours, veuillez patienter.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="70"/>
        <source>正在保存模板，请稍候。</source>
        <translation>Enregistrement du préréglage en cours, veuillez patienter.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="71"/>
        <source>正在删除模板，请稍候。</source>
        <translation>Suppression du préréglage en cours, veuillez patienter.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="72"/>
        <source>正在设置监控阈值，请稍候。</source>
        <translation>Réglage des seuils de surveillance en cours, veuillez patienter.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="73"/>
        <source>正在设置Fn1按键指向的功能，请稍候。</source>
        <translation>Réglage de la fonction de la touche Fn1 en cours, veuillez patienter.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="74"/>
        <source>正在设置备份源，请稍候。</source>
        <translation>Réglage de l&apos;entrée de secours en cours, veuillez patienter.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="75"/>
        <source>正在设置ADC校准，请稍候。</source>
        <translation>Réglage de l&apos;étalonnage ADC en cours, veuillez patienter.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="76"/>
        <source>正在设置VGA自动调整，请稍候。</source>
        <translation>Réglage auto VGA en cours, veuillez patienter.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="77"/>
        <source>正在设置去隔行，请稍候。</source>
        <translation>Réglage du désentrelacement en cours, veuillez patienter.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="78"/>
        <source>正在设置智能灰阶，请稍候。</source>
        <translation>Réglage des niveaux de gris intelligents en cours, veuillez patienter.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="79"/>
        <source>正在设置3D降噪，请稍候。</source>
        <translation>Réglage de la réduction de bruit 3D en cours, veuillez patienter.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="80"/>
        <source>正在设置3D模式，请稍候。</source>
        <translation>Réglage du mode 3D en cours, veuillez patienter.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="81"/>
        <source>正在3D设置，请稍候。</source>
        <translation>Réglages 3D en cours, veuillez patienter.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="82"/>
        <source>正在设置特效切换，请稍候。</source>
        <translation>Réglage de l&apos;effet de commutation en cours, veuillez patienter.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="83"/>
        <source>正在硬件锁屏，请稍候。</source>
        <translation>Verrouillage matériel de l&apos;écran en cours, veuillez patienter.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="84"/>
        <source>正在设置零帧延迟，请稍候。</source>
        <translation>Réglage du délai zéro trame en cours, veuillez patienter.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="85"/>
        <source>正在设置拼接参数，请稍候。</source>
        <translation>Réglage des paramètres de mosaïque en cours, veuillez patienter.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="86"/>
        <source>正在设置主画面参数，请稍候。</source>
        <translation>Réglage des paramètres de l&apos;image principale en cours, veuillez patienter.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="87"/>
        <source>正在设置主画面参数到其它，请稍候。</source>
        <translation>Application des paramètres de l&apos;image principale aux autres en cours, veuillez patienter.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="88"/>
        <source>正在设置副画面参数，请稍候。</source>
        <translation>Réglage des paramètres de la seconde image en cours, veuillez patienter.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="89"/>
        <source>正在设置排布方式，请稍候。</source>
        <translation>Réglage de la disposition en cours, veuillez patienter.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="90"/>
        <source>正在设置位深，请稍候。</source>
        <translation>Réglage de la profondeur de bits en cours, veuillez patienter.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="91"/>
        <source>正在设置视频源的类型，请稍候。</source>
        <translation>Réglage du type de source vidéo en cours, veuillez patienter.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="92"/>
        <source>正在设置EDID，请稍候。</source>
        <translation>Réglage de l&apos;EDID en cours, veuillez patienter.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="93"/>
        <source>正在切换EDID，请稍候。</source>
        <translation>Changement d&apos;EDID en cours, veuillez patienter.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="94"/>
        <source>正在调节音量，请稍候。</source>
        <translation>Réglage du volume en cours, veuillez patienter.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="95"/>
        <source>正在启用或者禁用音频，请稍候。</source>
        <translation>Activation ou désactivation de l&apos;audio en cours, veuillez patienter.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="96"/>
        <source>正在设置音频模式，请稍候。</source>
        <translation>Réglage du mode audio en cours, veuillez patienter.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="97"/>
        <source>正在同步视频源，请稍候。</source>
        <translation>Synchronisation de la source vidéo en cours, veuillez patienter.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="98"/>
        <source>正在设置PIP布局，请稍候。</source>
        <translation>Réglage de la disposition PIP en cours, veuillez patienter.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="99"/>
        <source>正在设置3D，请稍候。</source>
        <translation>Réglage de la 3D en cours, veuillez patienter.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="100"/>
        <location filename="../shell/KRelayResultText.cpp" line="101"/>
        <source>正在设置自测试画面，请稍候。</source>
        <translation>Réglage de la mire d&apos;autotest en cours, veuillez patienter.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="102"/>
        <source>正在刷新设备，请稍候。</source>
        <translation>Actualisation de l&apos;appareil en cours, veuillez patienter.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="103"/>
        <source>正在恢复出厂，请稍候。</source>
        <translation>Rétablissement des réglages d&apos;usine en cours, veuillez patienter.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="104"/>
        <source>正在升级，请稍候。</source>
        <translation>Mise à niveau en cours, veuillez patienter.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="105"/>
        <source>正在重连设备，请稍候。</source>
        <translation>Reconnexion des appareils en cours, veuillez patienter.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="106"/>
        <source>正在参数固化，请稍候。</source>
        <translation>Mémorisation des paramètres en cours, veuillez patienter.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="107"/>
        <source>正在主副画面交换，请稍候。</source>
        <translation>Permutation image principale / seconde image en cours, veuillez patienter.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="108"/>
        <source>正在设置播放操作，请稍候。</source>
        <translation>Réglage de la lecture en cours, veuillez patienter.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="109"/>
        <source>正在设置开关声音操作，请稍候。</source>
        <translation>Activation ou coupure du son en cours, veuillez patienter.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="110"/>
        <source>正在设置U盘播放音量大小，请稍候。</source>
        <translation>Réglage du volume de lecture USB en cours, veuillez patienter.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="111"/>
        <source>正在设置循环方式，请稍候。</source>
        <translation>Réglage du mode de boucle en cours, veuillez patienter.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="112"/>
        <source>正在设置U盘接口选择，请稍候。</source>
        <translation>Choix du port USB en cours, veuillez patienter.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="113"/>
        <source>正在设备重命名，请稍候。</source>
        <translation>Renommage de l&apos;appareil en cours, veuillez patienter.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="114"/>
        <source>正在设置镜像翻转，请稍候。</source>
        <translation>Réglage miroir et retournement en cours, veuillez patienter.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="142"/>
        <source>失败</source>
        <translation>échoué</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="144"/>
        <source>成功</source>
        <translation>réussi</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="153"/>
        <source>正在</source>
        <translation>En cours : </translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="158"/>
        <source>当前设备：</source>
        <translation>Appareil actuel : </translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="176"/>
        <location filename="../shell/KRelayResultText.cpp" line="195"/>
        <source>，</source>
        <translation>, </translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="178"/>
        <source>，请稍候。</source>
        <translation>, veuillez patienter.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="191"/>
        <source>正在升级设备：</source>
        <translation>Mise à niveau de l&apos;appareil :</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="193"/>
        <source>正在升级</source>
        <translation>Mise à niveau</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="196"/>
        <source>当前更新进度：</source>
        <translation>progression :</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="205"/>
        <source>参数正在固化到硬件，请稍候。</source>
        <translation>Mémorisation des paramètres dans le matériel, veuillez patienter.</translation>
    </message>
    <message>
        <location filename="../shell/MainWindow.cpp" line="208"/>
        <location filename="../shell/MainWindow.cpp" line="652"/>
        <source>k-relay</source>
        <translation>K-Relay</translation>
    </message>
    <message>
        <location filename="../shell/MainWindow.cpp" line="376"/>
        <location filename="../Widgets/MainBrowseWidget/properties/KRelayPanelSupport.cpp" line="110"/>
        <source>设备未连接或正忙</source>
        <translation>L&apos;appareil n&apos;est pas connecté ou est occupé</translation>
    </message>
    <message>
        <location filename="../shell/MainWindow.cpp" line="416"/>
        <location filename="../shell/MainWindow.cpp" line="529"/>
        <location filename="../shell/MainWindow.cpp" line="548"/>
        <location filename="../shell/MainWindow.cpp" line="549"/>
        <location filename="../shell/MainWindowToolDialogs.cpp" line="105"/>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <location filename="../shell/MainWindow.cpp" line="416"/>
        <source>确定返回出厂设置吗？</source>
        <translation>Rétablir les réglages d&apos;usine ?</translation>
    </message>
    <message>
        <location filename="../shell/MainWindow.cpp" line="416"/>
        <location filename="../shell/MainWindow.cpp" line="529"/>
        <location filename="../shell/MainWindow.cpp" line="549"/>
        <location filename="../shell/MainWindowToolDialogs.cpp" line="105"/>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../shell/MainWindow.cpp" line="416"/>
        <location filename="../shell/MainWindowToolDialogs.cpp" line="105"/>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../shell/MainWindow.cpp" line="855"/>
        <source>文件保存成功</source>
        <translation>Fichier enregistré</translation>
    </message>
    <message>
        <location filename="../shell/MainWindow.cpp" line="856"/>
        <source>文件保存失败</source>
        <translation>Échec de l&apos;enregistrement du fichier</translation>
    </message>
    <message>
        <location filename="../shell/MainWindow.cpp" line="723"/>
        <source>参数文件未载入</source>
        <translation>Le fichier de paramètres n&apos;a pas été chargé</translation>
    </message>
    <message>
        <location filename="../shell/MainWindowToolDialogs.cpp" line="102"/>
        <source>是否确认备份</source>
        <translation>Sauvegarder la configuration système de </translation>
    </message>
    <message>
        <location filename="../shell/MainWindowToolDialogs.cpp" line="104"/>
        <source>的系统配置？</source>
        <translation> ?</translation>
    </message>
</context>
<context>
    <name>krelay::MirrorAllPort</name>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseMirrorFlipWidget.cpp" line="73"/>
        <source>不翻转</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseMirrorFlipWidget.cpp" line="74"/>
        <source>左右翻转</source>
        <translation>Gauche-droite</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseMirrorFlipWidget.cpp" line="75"/>
        <source>上下翻转</source>
        <translation>Haut-bas</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseMirrorFlipWidget.cpp" line="97"/>
        <source>镜像翻转设置</source>
        <translation>Miroir et retournement</translation>
    </message>
</context>
<context>
    <name>krelay::MirrorCustomPort</name>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseMirrorFlipWidget.cpp" line="153"/>
        <source>不翻转</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseMirrorFlipWidget.cpp" line="153"/>
        <source>左右翻转</source>
        <translation>Gauche-droite</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseMirrorFlipWidget.cpp" line="153"/>
        <source>上下翻转</source>
        <translation>Haut-bas</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseMirrorFlipWidget.cpp" line="209"/>
        <source>网口</source>
        <translation>Port </translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseMirrorFlipWidget.cpp" line="209"/>
        <source>设置</source>
        <translation> :</translation>
    </message>
</context>
<context>
    <name>krelay::OutPutCustomWidget</name>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/OutPutCustomWidget.cpp" line="96"/>
        <source>截取</source>
        <translation>Recadrage</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/OutPutCustomWidget.cpp" line="97"/>
        <source>输出大小</source>
        <translation>Taille</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/OutPutCustomWidget.cpp" line="98"/>
        <source>输出位置</source>
        <translation>Position</translation>
    </message>
</context>
<context>
    <name>krelay::OutPutMainScreenWidget</name>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/OutPutMainScreenWidget.cpp" line="73"/>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/OutPutMainScreenWidget.cpp" line="73"/>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/OutPutMainScreenWidget.cpp" line="139"/>
        <source>主画面</source>
        <translation>Image principale</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/OutPutMainScreenWidget.cpp" line="140"/>
        <source>禁用缩放</source>
        <translation>Échelle désactivée</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/OutPutMainScreenWidget.cpp" line="141"/>
        <source>自定义缩放</source>
        <translation>Personnalisée</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/OutPutMainScreenWidget.cpp" line="142"/>
        <source>自动全屏缩放</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/OutPutMainScreenWidget.cpp" line="143"/>
        <source>画面偏移</source>
        <translation>Décalage de l&apos;image</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/OutPutMainScreenWidget.cpp" line="144"/>
        <source>输出大小</source>
        <translation>Taille</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/OutPutMainScreenWidget.cpp" line="145"/>
        <source>输出位置</source>
        <translation>Position</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/OutPutMainScreenWidget.cpp" line="146"/>
        <source>应用至所有源</source>
        <translation>Appliquer à toutes les sources</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/OutPutMainScreenWidget.cpp" line="147"/>
        <source>应用</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/OutPutMainScreenWidget.cpp" line="181"/>
        <source>%1 x %2</source>
        <translation>%1 x %2</translation>
    </message>
</context>
<context>
    <name>krelay::OutPutSecondScreenWidget</name>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/OutPutSecondScreenWidget.cpp" line="150"/>
        <source>截取</source>
        <translation>Recadrage</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/OutPutSecondScreenWidget.cpp" line="151"/>
        <source>大小</source>
        <translation>Taille</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/OutPutSecondScreenWidget.cpp" line="152"/>
        <source>位置</source>
        <translation>Pos.</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/OutPutSecondScreenWidget.cpp" line="153"/>
        <source>透明度</source>
        <translation>Transparence</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/OutPutSecondScreenWidget.cpp" line="154"/>
        <source>应用</source>
        <translation>Appliquer</translation>
    </message>
</context>
<context>
    <name>krelay::PreinstallWidget</name>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/PreinstallWidget.cpp" line="57"/>
        <source>分辨率</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/PreinstallWidget.cpp" line="58"/>
        <source>刷新率</source>
        <translation>Fréquence</translation>
    </message>
</context>
<context>
    <name>krelay::PropertyPriviewProtocolVersion</name>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/PropertyPriviewProtocolVersion.cpp" line="61"/>
        <source>V%1</source>
        <translation>V%1</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/PropertyPriviewProtocolVersion.cpp" line="86"/>
        <source>版本</source>
        <translation>Version</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/PropertyPriviewProtocolVersion.cpp" line="87"/>
        <source>备注</source>
        <translation>Remarque</translation>
    </message>
</context>
<context>
    <name>krelay::RestoreDialog</name>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseRestoreWidget.cpp" line="55"/>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseRestoreWidget.cpp" line="103"/>
        <source>还原失败！</source>
        <translation>Échec du rétablissement !</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseRestoreWidget.cpp" line="112"/>
        <source>硬件正在写入发送卡数据，请稍候。</source>
        <translation>Le matériel écrit les données de la carte émettrice, veuillez patienter.</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseRestoreWidget.cpp" line="122"/>
        <source>还原完成</source>
        <translation>Rétablissement terminé</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="465"/>
        <source>正在还原系统配置，请稍候</source>
        <translation>Rétablissement de la configuration système, veuillez patienter</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="467"/>
        <source>正在还原接收卡配置，请稍候</source>
        <translation>Rétablissement de la configuration des cartes réceptrices, veuillez patienter</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="469"/>
        <source>正在还原发送卡配置，请稍候</source>
        <translation>Rétablissement de la configuration de la carte émettrice, veuillez patienter</translation>
    </message>
</context>
<context>
    <name>krelay::SendCardAccessOperation</name>
    <message>
        <location filename="../devicemodel/SendCardAccessOperation.cpp" line="157"/>
        <source>参数无效</source>
        <translation>Paramètres non valides</translation>
    </message>
</context>
<context>
    <name>krelay::SendCardAccessorEDID</name>
    <message>
        <location filename="../devicemodel/SendCardAccessorEDID.cpp" line="158"/>
        <source>回读主画面参数失败</source>
        <translation>Échec de la relecture des paramètres de l&apos;image principale</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardAccessorEDID.cpp" line="159"/>
        <source>回读所有参数失败</source>
        <translation>Échec de la relecture de tous les paramètres</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardAccessorEDID.cpp" line="160"/>
        <source>回读副画面参数失败</source>
        <translation>Échec de la relecture des paramètres de la seconde image</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardAccessorEDID.cpp" line="211"/>
        <location filename="../devicemodel/SendCardAccessorEDID.cpp" line="235"/>
        <source>读取EDID时参数无效,无法获取源预定数目</source>
        <translation>Paramètres non valides à la lecture de l&apos;EDID : nombre de liaisons de source inconnu</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardAccessorEDID.cpp" line="225"/>
        <source>读取EDID时无法得到正确的源类型</source>
        <translation>Lecture de l&apos;EDID : type de source inconnu</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardAccessorEDID.cpp" line="275"/>
        <source>读取位深时数据解析错误</source>
        <translation>Lecture de la profondeur de bits : réponse illisible</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardAccessorEDID.cpp" line="320"/>
        <location filename="../devicemodel/SendCardAccessorEDID.cpp" line="585"/>
        <source>设置当前要操作的源失败</source>
        <translation>Échec de la sélection de la source à traiter</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardAccessorEDID.cpp" line="348"/>
        <location filename="../devicemodel/SendCardAccessorEDID.cpp" line="369"/>
        <source>读取EDID错误</source>
        <translation>Échec de la lecture de l&apos;EDID</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardAccessorEDID.cpp" line="405"/>
        <source>数据解析错误</source>
        <translation>Réponse illisible</translation>
    </message>
</context>
<context>
    <name>krelay::SendCardforKrelayAccessor</name>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessor.cpp" line="250"/>
        <source>服务退出</source>
        <translation>Le service s&apos;est arrêté</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessor.cpp" line="277"/>
        <source>连接控制器失败</source>
        <translation>Échec de la connexion aux contrôleurs</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessor.cpp" line="292"/>
        <source>固件升级不可用</source>
        <translation>Mise à niveau du firmware indisponible</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessor.cpp" line="313"/>
        <source>固件升级失败</source>
        <translation>Échec de la mise à niveau du firmware</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorBackup.cpp" line="76"/>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="1017"/>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="157"/>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="689"/>
        <source>不支持</source>
        <translation>Non pris en charge</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorBackup.cpp" line="144"/>
        <source>接收卡不存在</source>
        <translation>Aucune carte réceptrice connectée</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorBackup.cpp" line="148"/>
        <source>硬件备份过程出错</source>
        <translation>Échec de la sauvegarde matérielle</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorBackup.cpp" line="153"/>
        <source>硬件备份超时</source>
        <translation>La sauvegarde matérielle n&apos;a pas abouti à temps</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorBackup.cpp" line="172"/>
        <location filename="../devicemodel/SendCardforKrelayAccessorBackup.cpp" line="215"/>
        <location filename="../devicemodel/SendCardforKrelayAccessorBackup.cpp" line="239"/>
        <source>文件校验出错</source>
        <translation>Échec de la vérification du fichier</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorBackup.cpp" line="207"/>
        <source>发送卡校验值错误</source>
        <translation>Valeur de contrôle de la carte émettrice incorrecte</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorBackup.cpp" line="211"/>
        <source>接收卡校验值错误</source>
        <translation>Valeur de contrôle de la carte réceptrice incorrecte</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorBackup.cpp" line="220"/>
        <source>备份文件保存失败</source>
        <translation>Échec de l&apos;enregistrement du fichier de sauvegarde</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorBackup.cpp" line="307"/>
        <source>校验</source>
        <translation>Échec de la vérification</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorEdidApply.cpp" line="109"/>
        <location filename="../devicemodel/SendCardforKrelayAccessorEdidApply.cpp" line="148"/>
        <location filename="../devicemodel/SendCardforKrelayAccessorEdidApply.cpp" line="153"/>
        <source>读取EDID错误</source>
        <translation>Échec de la lecture de l&apos;EDID</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="169"/>
        <source>设备未连接</source>
        <translation>L&apos;appareil n&apos;est pas connecté</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="189"/>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="287"/>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="303"/>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="342"/>
        <source>程序版本不匹配</source>
        <translation>La version du programme ne correspond pas</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="222"/>
        <source>读取硬件版本标志失败</source>
        <translation>Échec de la lecture de l&apos;indicateur de version matérielle</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="276"/>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="331"/>
        <source>协议版本解析失败</source>
        <translation>Échec de la lecture de la version du protocole</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="281"/>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="336"/>
        <source>协议版本读取错误</source>
        <translation>Réponse de version du protocole non valide</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="362"/>
        <source>程序列表为空</source>
        <translation>La liste des programmes est vide</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="377"/>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="395"/>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="400"/>
        <source>读取程序版本和备注失败</source>
        <translation>Réponse de version et remarque du programme non valide</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="389"/>
        <source>解析程序版本和备注失败</source>
        <translation>Échec de la lecture de la version et de la remarque du programme</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="432"/>
        <source>读取颜色参数失败</source>
        <translation>Échec de la lecture des paramètres de couleur</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="460"/>
        <source>读取DVI信号失败</source>
        <translation>Échec de la lecture du signal DVI</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="481"/>
        <source>当前DVI解析错误！</source>
        <translation>Échec de la lecture de l&apos;entrée DVI actuelle !</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="491"/>
        <source>当前DVI获取失败！</source>
        <translation>Réponse de l&apos;entrée DVI actuelle non valide !</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="556"/>
        <source>解析Pryl设备参数失败</source>
        <translation>Échec de la lecture des paramètres de l&apos;appareil</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="562"/>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="566"/>
        <source>读取Pryl设备参数失败</source>
        <translation>Réponse des paramètres de l&apos;appareil non valide</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="713"/>
        <source>1-4网口主从状态解析错误！</source>
        <translation>Échec de la lecture de l&apos;état maître/esclave des ports 1-4 !</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="714"/>
        <source>1-4网口主从状态获取错误！</source>
        <translation>État maître/esclave des ports 1-4 non valide !</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="715"/>
        <source>1-4网口连接状态解析错误！</source>
        <translation>Échec de la lecture de l&apos;état de liaison des ports 1-4 !</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="716"/>
        <source>1-4网口连接状态获取错误！</source>
        <translation>État de liaison des ports 1-4 non valide !</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="718"/>
        <source>5-8网口主从状态解析错误！</source>
        <translation>Échec de la lecture de l&apos;état maître/esclave des ports 5-8 !</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="719"/>
        <source>5-8网口主从状态获取错误！</source>
        <translation>État maître/esclave des ports 5-8 non valide !</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="720"/>
        <source>5-8网口连接状态解析错误！</source>
        <translation>Échec de la lecture de l&apos;état de liaison des ports 5-8 !</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="721"/>
        <source>5-8网口连接状态获取错误！</source>
        <translation>État de liaison des ports 5-8 non valide !</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="723"/>
        <source>9-16网口主从状态解析错误！</source>
        <translation>Échec de la lecture de l&apos;état maître/esclave des ports 9-16 !</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="724"/>
        <source>9-16网口主从状态获取错误！</source>
        <translation>État maître/esclave des ports 9-16 non valide !</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="725"/>
        <source>9-16网口连接状态解析错误！</source>
        <translation>Échec de la lecture de l&apos;état de liaison des ports 9-16 !</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="726"/>
        <source>9-16网口状态获取错误！</source>
        <translation>État des ports 9-16 non valide !</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="737"/>
        <source>1-4网口冗余解析错误！</source>
        <translation>Échec de la lecture de la redondance des ports 1-4 !</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="738"/>
        <source>1-4网口冗余获取错误！</source>
        <translation>Redondance des ports 1-4 non valide !</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="739"/>
        <source>5-8网口冗余解析错误！</source>
        <translation>Échec de la lecture de la redondance des ports 5-8 !</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="740"/>
        <source>5-8网口冗余获取错误！</source>
        <translation>Redondance des ports 5-8 non valide !</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="741"/>
        <source>9-16网口冗余解析错误！</source>
        <translation>Échec de la lecture de la redondance des ports 9-16 !</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="742"/>
        <source>9-16网口冗余获取错误！</source>
        <translation>Redondance des ports 9-16 non valide !</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="756"/>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="952"/>
        <source>网口个数错误</source>
        <translation>Nombre de ports réseau incorrect</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="867"/>
        <source>获取热备解析错误！</source>
        <translation>Échec de la lecture de la sauvegarde à chaud des entrées !</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="875"/>
        <source>获取热备获取错误！</source>
        <translation>Réponse de sauvegarde à chaud des entrées non valide !</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="921"/>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="938"/>
        <source>读取3D参数失败</source>
        <translation>Échec de la lecture des paramètres 3D</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="1017"/>
        <source>热备设置失败</source>
        <translation>Échec du réglage de la sauvegarde à chaud des entrées</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorSideReads.cpp" line="118"/>
        <source>音频模式解析错误！</source>
        <translation>Réponse du mode audio illisible !</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorSideReads.cpp" line="123"/>
        <source>音频模式获取错误！</source>
        <translation>Échec de la lecture du mode audio !</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="331"/>
        <source>显示控制模式无效</source>
        <translation>Mode de contrôle d&apos;affichage non valide</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="340"/>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="796"/>
        <source>当前设备不支持音频的开启/关闭</source>
        <translation>L&apos;appareil actuel ne permet pas d&apos;activer/désactiver l&apos;audio</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="382"/>
        <source>设置温度阈值失败</source>
        <translation>Échec du réglage du seuil de température</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="384"/>
        <source>设置电压阈值失败</source>
        <translation>Échec du réglage du seuil de tension</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="396"/>
        <source>设置1-3网口镜像翻转失败</source>
        <translation>Échec du réglage miroir/retournement des ports 1-3</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="398"/>
        <source>设置4-6网口镜像翻转失败</source>
        <translation>Échec du réglage miroir/retournement des ports 4-6</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="405"/>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="421"/>
        <source>自测试参数无效</source>
        <translation>Paramètres d&apos;autotest non valides</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="434"/>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="442"/>
        <source>设置拼接所有参数失败</source>
        <translation>Échec du réglage des paramètres de mosaïque</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="468"/>
        <source>副画面参数无效！</source>
        <translation>Paramètres de la seconde image non valides !</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="487"/>
        <source>设置副画面窗体区域失败</source>
        <translation>Échec du réglage de la zone de fenêtre de la seconde image</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="489"/>
        <source>设置副画面截取区域失败！</source>
        <translation>Échec du réglage de la zone de recadrage de la seconde image !</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="491"/>
        <source>设置副画面截取开关失败！</source>
        <translation>Échec du réglage du recadrage de la seconde image !</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="493"/>
        <source>设置副画面功能开关失败！</source>
        <translation>Échec de l&apos;activation de la seconde image !</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="499"/>
        <source>设置屏幕截取区域失败！</source>
        <translation>Échec du réglage de la zone de recadrage de l&apos;écran !</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="501"/>
        <source>设置窗体区域失败</source>
        <translation>Échec du réglage de la zone de fenêtre</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="503"/>
        <source>设置缩放模式失败!</source>
        <translation>Échec du réglage du mode de mise à l&apos;échelle !</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="530"/>
        <source>解析加载模板状态失败</source>
        <translation>Échec de la lecture de l&apos;état de chargement du préréglage</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="535"/>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="551"/>
        <source>读取加载模板状态失败</source>
        <translation>Le préréglage n&apos;a pas signalé la fin de son chargement</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="546"/>
        <source>失败，设备拒绝了此模板操作</source>
        <translation> a échoué : l&apos;appareil a refusé cette opération de préréglage</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="587"/>
        <source>设备名称无效</source>
        <translation>Nom d&apos;appareil non valide</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="593"/>
        <source>设备名称过长</source>
        <translation>Le nom de l&apos;appareil est trop long (32 caractères au maximum)</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="671"/>
        <source>服务正在处理其他请求</source>
        <translation>Le service traite une autre requête</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="712"/>
        <source>当前版本不支持此操作</source>
        <translation>Cette version ne prend pas en charge l&apos;opération</translation>
    </message>
</context>
<context>
    <name>krelay::SpliceShowWidget</name>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/SpliceShowWidget.cpp" line="28"/>
        <location filename="../Widgets/MainBrowseWidget/properties/SpliceShowWidget.cpp" line="33"/>
        <source>水平总点数</source>
        <translation>Total horizontal</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/SpliceShowWidget.cpp" line="29"/>
        <location filename="../Widgets/MainBrowseWidget/properties/SpliceShowWidget.cpp" line="34"/>
        <source>垂直总点数</source>
        <translation>Total vertical</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/SpliceShowWidget.cpp" line="30"/>
        <source>拼接行数</source>
        <translation>Rangées</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/SpliceShowWidget.cpp" line="31"/>
        <source>拼接列数</source>
        <translation>Colonnes</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/SpliceShowWidget.cpp" line="32"/>
        <source>带载区域位置</source>
        <translation>N° de zone</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/SpliceShowWidget.cpp" line="35"/>
        <source>带载宽度</source>
        <translation>Largeur charge</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/SpliceShowWidget.cpp" line="36"/>
        <source>带载高度</source>
        <translation>Hauteur charge</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/SpliceShowWidget.cpp" line="37"/>
        <source>起始X</source>
        <translation>X de départ</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/SpliceShowWidget.cpp" line="38"/>
        <source>起始Y</source>
        <translation>Y de départ</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/SpliceShowWidget.cpp" line="114"/>
        <source>等分</source>
        <translation>Égales</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/SpliceShowWidget.cpp" line="115"/>
        <source>不等分</source>
        <translation>Inégales</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/SpliceShowWidget.cpp" line="118"/>
        <source>应用</source>
        <translation>Appliquer</translation>
    </message>
</context>
<context>
    <name>krelay::addDeviceDialog</name>
    <message>
        <location filename="../Widgets/MainBrowseWidget/devicelist/addDeviceDialog.cpp" line="66"/>
        <location filename="../Widgets/MainBrowseWidget/devicelist/addDeviceDialog.cpp" line="145"/>
        <source>添加设备</source>
        <translation>Ajouter un appareil</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/devicelist/addDeviceDialog.cpp" line="100"/>
        <location filename="../Widgets/MainBrowseWidget/devicelist/addDeviceDialog.cpp" line="146"/>
        <source>通信口</source>
        <translation>Port</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/devicelist/addDeviceDialog.cpp" line="100"/>
        <location filename="../Widgets/MainBrowseWidget/devicelist/addDeviceDialog.cpp" line="147"/>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/devicelist/addDeviceDialog.cpp" line="100"/>
        <location filename="../Widgets/MainBrowseWidget/devicelist/addDeviceDialog.cpp" line="148"/>
        <source>个数</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/devicelist/addDeviceDialog.cpp" line="116"/>
        <location filename="../Widgets/MainBrowseWidget/devicelist/addDeviceDialog.cpp" line="149"/>
        <location filename="../Widgets/MainBrowseWidget/devicelist/addDeviceDialog.cpp" line="224"/>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/devicelist/addDeviceDialog.cpp" line="121"/>
        <location filename="../Widgets/MainBrowseWidget/devicelist/addDeviceDialog.cpp" line="150"/>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/devicelist/addDeviceDialog.cpp" line="224"/>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/devicelist/addDeviceDialog.cpp" line="224"/>
        <source>无选中项！</source>
        <translation>Aucune sélection !</translation>
    </message>
</context>
<context>
    <name>krelay::helpAbout</name>
    <message>
        <location filename="../dialogs/helpAbout.cpp" line="71"/>
        <source>K-Relay</source>
        <translation>K-Relay</translation>
    </message>
    <message>
        <location filename="../dialogs/helpAbout.cpp" line="79"/>
        <source>V1.0</source>
        <translation>V1.0</translation>
    </message>
    <message>
        <location filename="../dialogs/helpAbout.cpp" line="108"/>
        <source>Copyright © Tessmate. All rights reserved.</source>
        <translation>Copyright © Tessmate. Tous droits réservés.</translation>
    </message>
</context>
<context>
    <name>krelay::loadProgramAcc</name>
    <message>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="133"/>
        <source>当前更新进度：</source>
        <translation>progression :</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="135"/>
        <source>正在升级</source>
        <translation>Mise à niveau</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="137"/>
        <source>正在升级设备：</source>
        <translation>Mise à niveau de l&apos;appareil</translation>
    </message>
</context>
</TS>
