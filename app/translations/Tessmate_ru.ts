<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="zh_CN">
<context>
    <name>AddBatchItemDialog</name>
    <message>
        <source>批次名称</source>
        <translation>Имя партии</translation>
    </message>
    <message>
        <source>批次名称：</source>
        <translation>Имя партии:</translation>
    </message>
</context>
<context>
    <name>AddCabinetForm</name>
    <message>
        <source>导入</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>参数错误！</source>
        <translation>Неверные параметры!</translation>
    </message>
    <message>
        <source>文件错误！</source>
        <translation>Неверный файл!</translation>
    </message>
    <message>
        <source>该制造商下已有同名箱体！</source>
        <translation>У этого производителя уже есть кабинет с таким именем!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>请添加箱体!</source>
        <translation>Добавьте кабинеты!</translation>
    </message>
</context>
<context>
    <name>AddCabinetImportForm</name>
    <message>
        <source>制造商</source>
        <translation>Производитель</translation>
    </message>
    <message>
        <source>箱体名称</source>
        <translation>Имя кабинета</translation>
    </message>
    <message>
        <source>箱体文件</source>
        <translation>Файл кабинета</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>箱体配置文件</source>
        <translation>Файл конфигурации кабинета</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>请选择制造商!</source>
        <translation>Выберите производителя!</translation>
    </message>
    <message>
        <source>制造商名称只能为数字、字母、下划线、空格!</source>
        <translation>Имя производителя может содержать только цифры, буквы, подчёркивания и пробелы!</translation>
    </message>
    <message>
        <source>箱体名称不能为空!</source>
        <translation>Имя кабинета не может быть пустым!</translation>
    </message>
    <message>
        <source>箱体名称只能为数字、字母、下划线、空格!</source>
        <translation>Имя кабинета может содержать только цифры, буквы, подчёркивания и пробелы!</translation>
    </message>
    <message>
        <source>箱体文件不能为空!</source>
        <translation>Файл кабинета не может быть пустым!</translation>
    </message>
    <message>
        <source>箱体文件不存在!</source>
        <translation>Файл кабинета не существует!</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Импорт</translation>
    </message>
</context>
<context>
    <name>AddCabinetsDialog</name>
    <message>
        <source>关闭</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>批量添加</source>
        <translation>Пакетное добавление</translation>
    </message>
    <message>
        <source>1.箱体选择</source>
        <translation>1. Выбор кабинета</translation>
    </message>
    <message>
        <source>2.屏体大小</source>
        <translation>2. Размер экрана</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>AddColourGamutCustomDialog</name>
    <message>
        <source>保存当前色域信息</source>
        <translation>Сохранить текущий цветовой охват</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>当前色域信息名称</source>
        <translation>Название охвата</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>色域信息名称不能为空！</source>
        <translation>Имя цветового охвата не может быть пустым!</translation>
    </message>
    <message>
        <source>已存在相同的色域名称，请重新定义！</source>
        <translation>Цветовой охват с таким именем уже существует, задайте другое!</translation>
    </message>
</context>
<context>
    <name>AddHotBackUpInfo</name>
    <message>
        <source>添加</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>主发送卡序号</source>
        <translation>№ основной карты</translation>
    </message>
    <message>
        <source>主网口序号</source>
        <translation>№ основного порта</translation>
    </message>
    <message>
        <source>备份发送卡序号</source>
        <translation>№ резервной карты</translation>
    </message>
    <message>
        <source>备份网口序号</source>
        <translation>№ резервного порта</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>AddOffLineDevicesDialog</name>
    <message>
        <source>添加设备</source>
        <translation>Добавить устройства</translation>
    </message>
    <message>
        <source>可选设备</source>
        <translation>Доступные</translation>
    </message>
    <message>
        <source>已选设备</source>
        <translation>Выбранные</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>级联个数</source>
        <translation>В каскаде</translation>
    </message>
    <message>
        <source>通信口</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>移除</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>只能输入数字!</source>
        <translation>Вводите только цифры!</translation>
    </message>
    <message>
        <source>设备级联个数不能超过20!</source>
        <translation>В каскаде не может быть более 20 устройств!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>设备数目不能超过200个！</source>
        <translation>Число устройств не может превышать 200!</translation>
    </message>
</context>
<context>
    <name>AdjustRecvingParam</name>
    <message>
        <source>启用18位模式</source>
        <translation>Включить 18-битный режим</translation>
    </message>
    <message>
        <source>启用CrispView</source>
        <translation>Включить CrispView</translation>
    </message>
    <message>
        <source>颜色参数未能发送：没有连接的设备。</source>
        <translation>Параметры цвета не отправлены: нет подключённых устройств.</translation>
    </message>
</context>
<context>
    <name>AdvancedDialog</name>
    <message>
        <source>高级</source>
        <translation>Дополнительно</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>在线状态</source>
        <translation>Состояние онлайн</translation>
    </message>
    <message>
        <source>箱体接收卡序号</source>
        <translation>Номера приёмных карт</translation>
    </message>
    <message>
        <source>自动连线</source>
        <translation>Автосоединение</translation>
    </message>
    <message>
        <source>显示网格</source>
        <translation>Показать сетку</translation>
    </message>
    <message>
        <source>吸附模式</source>
        <translation>Режим привязки</translation>
    </message>
    <message>
        <source>箱体边缘吸附</source>
        <translation>Привязка к краям кабинета</translation>
    </message>
    <message>
        <source>吸附到网格</source>
        <translation>Привязка к сетке</translation>
    </message>
</context>
<context>
    <name>AdvancedSettingsDialog</name>
    <message>
        <source>常规</source>
        <translation>Обычный</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Пользовательский</translation>
    </message>
    <message>
        <source>源类型</source>
        <translation>Тип источника</translation>
    </message>
    <message>
        <source>当前源</source>
        <translation>Текущий источник</translation>
    </message>
    <message>
        <source>排布</source>
        <translation>Расположение</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>刷新率</source>
        <translation>Частота обновления</translation>
    </message>
    <message>
        <source>位深</source>
        <translation>Глубина цвета</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Дополнительно</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>设置失败，请检查设备连接！</source>
        <translation>Ошибка настройки, проверьте подключение устройства!</translation>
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
        <translation>Функции</translation>
    </message>
    <message>
        <source>更多</source>
        <translation>Ещё</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>程序已启动。</source>
        <translation>Программа уже запущена.</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>新建离线设计</source>
        <translation>Новый офлайн-проект</translation>
    </message>
    <message>
        <source>新建在线设计</source>
        <translation>Новый онлайн-проект</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>最近打开</source>
        <translation>Недавние</translation>
    </message>
    <message>
        <source>设备列表</source>
        <translation>Список устройств</translation>
    </message>
    <message>
        <source>正在刷新设备</source>
        <translation>Обновление устройств</translation>
    </message>
    <message>
        <source>台</source>
        <translation>шт.</translation>
    </message>
    <message>
        <source>屏列表</source>
        <translation>Список экранов</translation>
    </message>
    <message>
        <source>正在刷新显示屏信息</source>
        <translation>Обновление информации об экранах</translation>
    </message>
    <message>
        <source>编辑窗口尚未提供，新设计停在交接处。</source>
        <translation>Окно редактирования пока недоступно; новый проект остановлен на этапе передачи.</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>工程文件</source>
        <translation>Файл проекта</translation>
    </message>
    <message>
        <source>是否删除当前历史记录?</source>
        <translation>Удалить текущую запись истории?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>K-Relay不支持当前设备的设置!</source>
        <translation>K-Relay не поддерживает настройки этого устройства!</translation>
    </message>
    <message>
        <source>屏幕</source>
        <translation>Экран </translation>
    </message>
    <message>
        <source>双击配屏</source>
        <translation>Двойной щелчок — настроить экран</translation>
    </message>
    <message>
        <source>编辑窗口尚未提供，显示屏停在交接处。</source>
        <translation>Окно редактирования пока недоступно; экраны остановлены на этапе передачи.</translation>
    </message>
    <message>
        <source>服务已连接</source>
        <translation>Служба подключена</translation>
    </message>
    <message>
        <source>服务未连接</source>
        <translation>Служба не подключена</translation>
    </message>
    <message>
        <source>服务已退出</source>
        <translation>Служба завершена</translation>
    </message>
    <message>
        <source>通讯服务未正常运行,请重新启动软件!</source>
        <translation>Служба связи работает некорректно, перезапустите программу!</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>底层通讯服务退出，操作界面将自动关闭，是否保存当前工程？</source>
        <translation>Базовая служба связи завершилась, рабочее окно будет закрыто. Сохранить текущий проект?</translation>
    </message>
    <message>
        <source>工程文件无法打开。</source>
        <translation>Не удаётся открыть файл проекта.</translation>
    </message>
    <message>
        <source>配置保存失败：%1</source>
        <translation>Не удалось сохранить настройки: %1</translation>
    </message>
    <message>
        <source>设置文件 %1 无法读取：%2
本次使用默认设置，最近工程列表为空；原文件不会被覆盖。</source>
        <translation>Не удаётся прочитать файл настроек %1: %2
На этот раз используются настройки по умолчанию, а список недавних проектов пуст; сам файл не будет перезаписан.</translation>
    </message>
    <message>
        <source>语言设置保存失败：%1</source>
        <translation>Не удалось сохранить язык: %1</translation>
    </message>
    <message>
        <source>服务未连接：%1</source>
        <translation>Служба не подключена: %1</translation>
    </message>
</context>
<context>
    <name>BalanceAdjustDialog</name>
    <message>
        <source>Balanced Adjust</source>
        <translation>Баланс</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Previous Step</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Next Step</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Reference Batch</source>
        <translation>Эталон</translation>
    </message>
    <message>
        <source>Adjustment Mode</source>
        <translation>Режим</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Белый</translation>
    </message>
    <message>
        <source>Balanced Match</source>
        <translation>Сопоставление баланса</translation>
    </message>
    <message>
        <source>Automatic Balanced</source>
        <translation>Автобаланс</translation>
    </message>
    <message>
        <source>Component Different</source>
        <translation>Разница компонент</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>Откатить</translation>
    </message>
    <message>
        <source>Enable Balanced</source>
        <translation>Включить баланс</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Тон</translation>
    </message>
    <message>
        <source>Staturation</source>
        <translation>Насыщенность</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>Uploading coefficient, please wait.</source>
        <translation>Загрузка коэффициентов, подождите.</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>Upload correction factor failed.</source>
        <translation>Не удалось загрузить коэффициенты коррекции.</translation>
    </message>
    <message>
        <source>Failed to convert the adjustment mode.</source>
        <translation>Не удалось переключить режим настройки.</translation>
    </message>
    <message>
        <source>Do you want to withdraw the current adjustment coefficent to the initial value?</source>
        <translation>Вернуть текущие коэффициенты к исходным значениям?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Whether the screen effect is satisfactory?</source>
        <translation>Результат на экране устраивает?</translation>
    </message>
    <message>
        <source>Red Component</source>
        <translation>Красная составл.</translation>
    </message>
    <message>
        <source>Green Component</source>
        <translation>Зелёная составл.</translation>
    </message>
    <message>
        <source>Blue Component</source>
        <translation>Синяя составл.</translation>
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
        <translation>Закрепить</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Переименовать</translation>
    </message>
</context>
<context>
    <name>BatchNameDialog</name>
    <message>
        <source>关闭</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>BatchNameRules</name>
    <message>
        <source>名称不能为空。</source>
        <translation>Имя не может быть пустым.</translation>
    </message>
    <message>
        <source>输入的名称已存在。</source>
        <translation>Введённое имя уже существует.</translation>
    </message>
    <message>
        <source>名称不能包含特殊字符。</source>
        <translation>Имя не может содержать спецсимволы.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>CEIEGraphicsScene</name>
    <message>
        <source>X:%1,Y:%2</source>
        <translation>X: %1; Y: %2</translation>
    </message>
    <message>
        <source>W</source>
        <translation>Б</translation>
    </message>
    <message>
        <source>W%1K</source>
        <translation>Б%1К</translation>
    </message>
</context>
<context>
    <name>CabinetAdvanceInfoFrame</name>
    <message>
        <source>程序版本</source>
        <translation>Версия программы</translation>
    </message>
    <message>
        <source>刷新设备</source>
        <translation>Обновить устройства</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>升级</source>
        <translation>Обновить ПО</translation>
    </message>
    <message>
        <source>更多</source>
        <translation>Ещё</translation>
    </message>
    <message>
        <source>流水号</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>灯板详情</source>
        <translation>Сведения о модулях</translation>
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
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>制造商</source>
        <translation>Марка</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>来自.rcfgx文件</source>
        <translation>Из файла .rcfgx</translation>
    </message>
    <message>
        <source>宽度</source>
        <translation>Шир.</translation>
    </message>
    <message>
        <source>高度</source>
        <translation>Выс.</translation>
    </message>
    <message>
        <source>更多</source>
        <translation>Ещё</translation>
    </message>
    <message>
        <source>尺寸</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>宽</source>
        <translation>Ш</translation>
    </message>
    <message>
        <source>高</source>
        <translation>В</translation>
    </message>
    <message>
        <source>重量</source>
        <translation>Вес</translation>
    </message>
    <message>
        <source>功率</source>
        <translation>Мощность</translation>
    </message>
    <message>
        <source>点间距</source>
        <translation>Шаг пикселя</translation>
    </message>
    <message>
        <source>电压</source>
        <translation>Напряжение</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>箱体文件</source>
        <translation>Файл кабинета</translation>
    </message>
    <message>
        <source>文件错误!</source>
        <translation>Ошибка файла!</translation>
    </message>
    <message>
        <source>箱体规格与当前箱体不符</source>
        <translation>Размер кабинета не соответствует текущему кабинету</translation>
    </message>
    <message>
        <source>制造商不能为空!</source>
        <translation>Производитель не может быть пустым!</translation>
    </message>
    <message>
        <source>制造商只能为数字、字母、下划线、汉字!</source>
        <translation>Производитель может содержать только цифры, буквы, подчёркивания и китайские иероглифы!</translation>
    </message>
    <message>
        <source>名称不能为空!</source>
        <translation>Имя не может быть пустым!</translation>
    </message>
    <message>
        <source>当前点间距大小不合理，是否继续？</source>
        <translation>Шаг пикселя выглядит необоснованным. Продолжить?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>箱体库中已有同名的箱体文件，是否替换？</source>
        <translation>В библиотеке уже есть файл кабинета с таким именем. Заменить?</translation>
    </message>
    <message>
        <source>箱体文件无法复制到箱体库</source>
        <translation>Не удалось скопировать файл кабинета в библиотеку</translation>
    </message>
    <message>
        <source>箱体名称重复！</source>
        <translation>Имя кабинета повторяется!</translation>
    </message>
    <message>
        <source>请选择.rcfgx文件</source>
        <translation>Выберите файл .rcfgx</translation>
    </message>
</context>
<context>
    <name>CabinetGridBuilder</name>
    <message>
        <source>没有选择箱体类型。</source>
        <translation>Тип кабинета не выбран.</translation>
    </message>
    <message>
        <source>箱体尺寸 %1x%2 无效。</source>
        <translation>Недопустимый размер кабинета %1x%2.</translation>
    </message>
    <message>
        <source>箱体列数和行数 %1x%2 无效。</source>
        <translation>Недопустимое число столбцов и строк кабинетов: %1x%2.</translation>
    </message>
    <message>
        <source>没有选择连线方式。</source>
        <translation>Схема соединения не выбрана.</translation>
    </message>
    <message>
        <source>未知的设备型号 %1。</source>
        <translation>Неизвестная модель устройства %1.</translation>
    </message>
    <message>
        <source>设备型号 %1 没有发送口描述。</source>
        <translation>Для модели устройства %1 нет описания выходов.</translation>
    </message>
    <message>
        <source>屏体 %1x%2 过大。</source>
        <translation>Экран %1x%2 слишком велик.</translation>
    </message>
    <message>
        <source>设备型号 %1 的输出口数 %2 无效。</source>
        <translation>Недопустимое число выходов (%2) у модели устройства %1.</translation>
    </message>
    <message>
        <source>箱体 %1x%2 超出设备最大带载 %3x%4。</source>
        <translation>Кабинет %1x%2 превышает макс. нагрузку устройства %3x%4.</translation>
    </message>
    <message>
        <source>一个箱体 %1x%2 超出一个输出口的带载。</source>
        <translation>Один кабинет %1x%2 превышает нагрузку одного выхода.</translation>
    </message>
    <message>
        <source>屏体需要 %1 台设备，超过上限 %2。</source>
        <translation>Экрану требуется устройств: %1, что больше предела %2.</translation>
    </message>
    <message>
        <source>一个输出口带不下一整列 %1 个箱体，请减小设备最大带载高度。</source>
        <translation>Один выход не вмещает целый столбец из %1 кабинетов; уменьшите макс. высоту нагрузки устройства.</translation>
    </message>
    <message>
        <source>一个输出口带不下一整行 %1 个箱体，请减小设备最大带载宽度。</source>
        <translation>Один выход не вмещает целую строку из %1 кабинетов; уменьшите макс. ширину нагрузки устройства.</translation>
    </message>
</context>
<context>
    <name>CabinetManageFrame</name>
    <message>
        <source>导出选中箱体</source>
        <translation>Экспорт выбранных кабинетов</translation>
    </message>
    <message>
        <source>导出全部箱体</source>
        <translation>Экспорт всех кабинетов</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>管理箱体</source>
        <translation>Управление кабинетами</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>添加箱体</source>
        <translation>Добавить кабинет</translation>
    </message>
    <message>
        <source>不支持多个箱体同时修改</source>
        <translation>Нельзя изменять несколько кабинетов одновременно</translation>
    </message>
    <message>
        <source>请选择需要修改的箱体</source>
        <translation>Выберите кабинет для изменения</translation>
    </message>
    <message>
        <source>编辑箱体</source>
        <translation>Изменить кабинет</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>请选择需要删除的箱体</source>
        <translation>Выберите кабинеты для удаления</translation>
    </message>
    <message>
        <source>箱体不能全部删除</source>
        <translation>Нельзя удалить все кабинеты</translation>
    </message>
    <message>
        <source>是否删除选中箱体</source>
        <translation>Удалить выбранные кабинеты?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>选择目录</source>
        <translation>Выбрать папку</translation>
    </message>
    <message>
        <source>导出的箱体未包含配置文件</source>
        <translation>Экспортированные кабинеты не содержат файла конфигурации</translation>
    </message>
    <message>
        <source>部分箱体文件未能导出</source>
        <translation>Некоторые файлы кабинетов не удалось экспортировать</translation>
    </message>
    <message>
        <source>箱体库保存失败：%1</source>
        <translation>Не удалось сохранить библиотеку кабинетов: %1</translation>
    </message>
</context>
<context>
    <name>CabinetPropertyFrame</name>
    <message>
        <source>正常显示</source>
        <translation>Обычный показ</translation>
    </message>
    <message>
        <source>红色</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>绿色</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>蓝色</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>白色</source>
        <translation>Белый</translation>
    </message>
    <message>
        <source>横线</source>
        <translation>Горизонтальные линии</translation>
    </message>
    <message>
        <source>竖线</source>
        <translation>Вертикальные линии</translation>
    </message>
    <message>
        <source>斜线</source>
        <translation>Наклонные линии</translation>
    </message>
    <message>
        <source>256灰度</source>
        <translation>256 градаций серого</translation>
    </message>
    <message>
        <source>老化</source>
        <translation>Прогон</translation>
    </message>
    <message>
        <source>发送卡</source>
        <translation>Передающая карта</translation>
    </message>
    <message>
        <source>网口号</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>接收卡</source>
        <translation>Приёмная карта</translation>
    </message>
    <message>
        <source>制造商:</source>
        <translation>Производитель:</translation>
    </message>
    <message>
        <source>名称:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>重量</source>
        <translation>Вес</translation>
    </message>
    <message>
        <source>功率</source>
        <translation>Мощность</translation>
    </message>
    <message>
        <source>电压</source>
        <translation>Напряжение</translation>
    </message>
    <message>
        <source>像素宽</source>
        <translation>Ширина в пикс.</translation>
    </message>
    <message>
        <source>像素高</source>
        <translation>Высота в пикс.</translation>
    </message>
    <message>
        <source>箱体宽</source>
        <translation>Ширина кабинета</translation>
    </message>
    <message>
        <source>箱体高</source>
        <translation>Высота кабинета</translation>
    </message>
    <message>
        <source>点间距</source>
        <translation>Шаг пикселя</translation>
    </message>
    <message>
        <source>制造商</source>
        <translation>Производитель</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Положение</translation>
    </message>
    <message>
        <source>旋转</source>
        <translation>Поворот</translation>
    </message>
    <message>
        <source>重定向</source>
        <translation>Переназначение</translation>
    </message>
    <message>
        <source>测试画面</source>
        <translation>Тестовое изображение</translation>
    </message>
    <message>
        <source>映射位置</source>
        <translation>Сопоставление</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Устройство</translation>
    </message>
    <message>
        <source>通信口</source>
        <translation>Порт связи</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Соединение</translation>
    </message>
    <message>
        <source>旋转中心</source>
        <translation>Центр поворота</translation>
    </message>
    <message>
        <source>对齐</source>
        <translation>Выравнивание</translation>
    </message>
    <message>
        <source>组合名称</source>
        <translation>Имя группы</translation>
    </message>
    <message>
        <source>组合颜色</source>
        <translation>Цвет группы</translation>
    </message>
    <message>
        <source>&lt;a style=&apos;color: rgb(210,210,210);&apos; href=&quot;高级/&quot;&gt;高级</source>
        <translation>&lt;a style=&apos;color: rgb(210,210,210);&apos; href=&quot;高级/&quot;&gt;Доп.</translation>
    </message>
    <message>
        <source>Beacon</source>
        <translation>Маяк</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>неизвестно</translation>
    </message>
    <message>
        <source>unknow</source>
        <translation>неизвестно</translation>
    </message>
</context>
<context>
    <name>CabinetSelectionFrame</name>
    <message>
        <source>厂商</source>
        <translation>Производитель</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Тип</translation>
    </message>
</context>
<context>
    <name>CabinetsAlignmentDialog</name>
    <message>
        <source>关闭</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>顶端对齐</source>
        <translation>По верхнему краю</translation>
    </message>
    <message>
        <source>底端对齐</source>
        <translation>По нижнему краю</translation>
    </message>
    <message>
        <source>左对齐</source>
        <translation>По левому краю</translation>
    </message>
    <message>
        <source>右对齐</source>
        <translation>По правому краю</translation>
    </message>
    <message>
        <source>垂直居中</source>
        <translation>По центру вертикально</translation>
    </message>
    <message>
        <source>水平居中</source>
        <translation>По центру горизонтально</translation>
    </message>
    <message>
        <source>对齐方式</source>
        <translation>Выравнивание</translation>
    </message>
</context>
<context>
    <name>CalcBandFrame</name>
    <message>
        <source>带载</source>
        <translation>Нагрузка</translation>
    </message>
    <message>
        <source>网口</source>
        <translation>Порт </translation>
    </message>
</context>
<context>
    <name>CanvasPropertyFrame</name>
    <message>
        <source>单位</source>
        <translation>Единица</translation>
    </message>
    <message>
        <source>网格颜色</source>
        <translation>Цвет сетки</translation>
    </message>
    <message>
        <source>网格宽</source>
        <translation>Ширина сетки</translation>
    </message>
    <message>
        <source>网格高</source>
        <translation>Высота сетки</translation>
    </message>
    <message>
        <source>显示屏名称</source>
        <translation>Имя экрана</translation>
    </message>
    <message>
        <source>禁止编辑</source>
        <translation>Запретить правку</translation>
    </message>
    <message>
        <source>不能输入</source>
        <translation>Ввод невозможен</translation>
    </message>
    <message>
        <source>pix</source>
        <translation>пикс.</translation>
    </message>
</context>
<context>
    <name>ColorAdjustFrame</name>
    <message>
        <source>亮度</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>色温</source>
        <translation>Цв. темп.</translation>
    </message>
    <message>
        <source>自定义色温</source>
        <translation>Польз. цветовая температура</translation>
    </message>
    <message>
        <source>配置色温表</source>
        <translation>Таблица цв. темп.</translation>
    </message>
    <message>
        <source>全屏调节</source>
        <translation>Весь экран</translation>
    </message>
    <message>
        <source>设置至默认值</source>
        <translation>Задать по умолчанию</translation>
    </message>
    <message>
        <source>恢复至默认值</source>
        <translation>Сбросить по умолчанию</translation>
    </message>
    <message>
        <source>颜色参数未能发送：没有连接的设备。</source>
        <translation>Параметры цвета не отправлены: нет подключённых устройств.</translation>
    </message>
    <message>
        <source>色温无法由当前的基色数据计算。</source>
        <translation>Цветовую температуру нельзя вычислить по текущим данным основных цветов.</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Гамма</translation>
    </message>
    <message>
        <source>K</source>
        <translation>К</translation>
    </message>
</context>
<context>
    <name>ColourGamutDialog</name>
    <message>
        <source>专家配置文件</source>
        <translation>Файл экспертной конфигурации</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>红</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>绿</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>蓝</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>白</source>
        <translation>Белый</translation>
    </message>
    <message>
        <source>色域设置</source>
        <translation>Цветовой охват</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>使能</source>
        <translation>Правка точек</translation>
    </message>
    <message>
        <source>禁用</source>
        <translation>Перемещение вида</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>关闭色域调节</source>
        <translation>Выключить настройку охвата</translation>
    </message>
    <message>
        <source>启用色域调节</source>
        <translation>Включить настройку охвата</translation>
    </message>
    <message>
        <source>绘制黑体线和常见色温点</source>
        <translation>Показать линию чёрного тела и типичные цв. температуры</translation>
    </message>
    <message>
        <source>原始色域</source>
        <translation>Исходный охват</translation>
    </message>
    <message>
        <source>启用色温</source>
        <translation>Цв. темп.</translation>
    </message>
    <message>
        <source>目标色域</source>
        <translation>Целевой охват</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>固化</source>
        <translation>Записать</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>导出配置文件失败！</source>
        <translation>Не удалось экспортировать файл конфигурации!</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>文件不存在！</source>
        <translation>Файл не существует!</translation>
    </message>
    <message>
        <source>载入后当前所有参数将被覆盖，是否继续？</source>
        <translation>Загрузка перезапишет все текущие параметры. Продолжить?</translation>
    </message>
    <message>
        <source>导入配置文件失败！</source>
        <translation>Не удалось импортировать файл конфигурации!</translation>
    </message>
    <message>
        <source>色域信息“%1”的数值无效，未导入！</source>
        <translation>Цветовой охват «%1» содержит недопустимые значения и не импортирован!</translation>
    </message>
    <message>
        <source>原始色域的数值无效，未导入！</source>
        <translation>Исходный охват содержит недопустимые значения, ничего не импортировано!</translation>
    </message>
    <message>
        <source>导入配置文件成功！</source>
        <translation>Файл конфигурации импортирован!</translation>
    </message>
    <message>
        <source>色域信息保存失败！</source>
        <translation>Не удалось сохранить цветовые охваты!</translation>
    </message>
    <message>
        <source>最多允许添加10个色域信息！</source>
        <translation>Можно добавить не более 10 цветовых охватов!</translation>
    </message>
    <message>
        <source>目标色域超出原始色域的范围，请在色域控件上拖动调整目标色域的范围！</source>
        <translation>Целевой охват выходит за пределы исходного; перетащите его на диаграмме охвата, чтобы исправить!</translation>
    </message>
    <message>
        <source>色域参数无效，无法计算转换系数！</source>
        <translation>Параметры охвата недопустимы, коэффициенты преобразования вычислить нельзя!</translation>
    </message>
    <message>
        <source>色域调节设置成功！</source>
        <translation>Настройка охвата применена!</translation>
    </message>
    <message>
        <source>色域调节设置失败！</source>
        <translation>Не удалось применить настройку охвата!</translation>
    </message>
    <message>
        <source>设置失败！</source>
        <translation>Ошибка настройки!</translation>
    </message>
    <message>
        <source>正在刷新，请稍候。</source>
        <translation>Обновление, подождите.</translation>
    </message>
    <message>
        <source>获取色彩还原信息失败！</source>
        <translation>Не удалось прочитать данные цветовосстановления!</translation>
    </message>
    <message>
        <source>未设置过色彩还原信息，请设置！</source>
        <translation>Данные цветовосстановления не заданы, задайте их!</translation>
    </message>
    <message>
        <source>无在线设备，不允许固化！</source>
        <translation>Нет устройств онлайн, запись в устройство невозможна!</translation>
    </message>
    <message>
        <source>正在固化，请稍候。</source>
        <translation>Запись в устройство, подождите.</translation>
    </message>
    <message>
        <source>固化失败！</source>
        <translation>Ошибка записи в устройство!</translation>
    </message>
    <message>
        <source>色域调节固化成功！</source>
        <translation>Настройка охвата записана в устройство!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Нет</translation>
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
        <translation>Не удалось создать файл цвета.</translation>
    </message>
    <message>
        <source>无法创建文件夹 %1。</source>
        <translation>Не удаётся создать папку %1.</translation>
    </message>
    <message>
        <source>无法写入文件 %1：%2</source>
        <translation>Не удаётся записать файл %1: %2</translation>
    </message>
    <message>
        <source>%1 不是文件。</source>
        <translation>%1 не является файлом.</translation>
    </message>
    <message>
        <source>文件 %1 过大。</source>
        <translation>Файл %1 слишком велик.</translation>
    </message>
    <message>
        <source>无法读取文件 %1：%2</source>
        <translation>Не удаётся прочитать файл %1: %2</translation>
    </message>
    <message>
        <source>颜色色域文件 %1 无法读取：%2</source>
        <translation>Не удаётся прочитать файл цветового охвата %1: %2</translation>
    </message>
    <message>
        <source>文件 %1 不存在。</source>
        <translation>Файл %1 не существует.</translation>
    </message>
    <message>
        <source>专家配置文件 %1 无法导入：%2</source>
        <translation>Не удаётся импортировать экспертный файл %1: %2</translation>
    </message>
    <message>
        <source>一个屏幕的色域多于 %1 个。</source>
        <translation>Более %1 цветовых охватов для одного экрана.</translation>
    </message>
    <message>
        <source>文件大于程序写出的任何颜色文件。</source>
        <translation>Файл больше любого файла цвета, создаваемого программой.</translation>
    </message>
    <message>
        <source>文件不是可读的颜色文件（损坏、截断或嵌套过深）。</source>
        <translation>Файл не является читаемым файлом цвета (повреждён, обрезан или слишком глубокая вложенность).</translation>
    </message>
    <message>
        <source>文件中没有色域设置。</source>
        <translation>В файле нет настроек цветового охвата.</translation>
    </message>
    <message>
        <source>文件中的屏幕多于 %1 个。</source>
        <translation>В файле более %1 экранов.</translation>
    </message>
    <message>
        <source>文件中没有专家颜色设置。</source>
        <translation>В файле нет экспертных настроек цвета.</translation>
    </message>
</context>
<context>
    <name>ColourGamutWidget</name>
    <message>
        <source>设置失败！</source>
        <translation>Ошибка настройки!</translation>
    </message>
    <message>
        <source>色域设置</source>
        <translation>Цветовой охват</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Пользовательский</translation>
    </message>
    <message>
        <source>不启用</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>目标色域超出原始色域的范围，请在色域控件上拖动调整目标色域的范围！</source>
        <translation>Целевой охват выходит за пределы исходного; перетащите его на диаграмме охвата, чтобы исправить!</translation>
    </message>
    <message>
        <source>色域参数无效，无法计算转换系数！</source>
        <translation>Параметры охвата недопустимы, коэффициенты преобразования вычислить нельзя!</translation>
    </message>
    <message>
        <source>色域调节设置成功！</source>
        <translation>Настройка охвата применена!</translation>
    </message>
</context>
<context>
    <name>ColourPage</name>
    <message>
        <source>正在切换校正类型，请稍候。</source>
        <translation>Переключение типа коррекции, подождите.</translation>
    </message>
</context>
<context>
    <name>ControllorProtocolFrame</name>
    <message>
        <source>启用控制</source>
        <translation>Управление</translation>
    </message>
    <message>
        <source>协议</source>
        <translation>Протокол</translation>
    </message>
    <message>
        <source>起始地址</source>
        <translation>Начальный адрес</translation>
    </message>
</context>
<context>
    <name>CreateProjectForm</name>
    <message>
        <source>没有选择箱体，不能创建工程。</source>
        <translation>Кабинет не выбран; создать проект нельзя.</translation>
    </message>
    <message>
        <source>一般模式</source>
        <translation>Общий</translation>
    </message>
    <message>
        <source>智能模式</source>
        <translation>Интеллектуальный</translation>
    </message>
    <message>
        <source>2.箱体选择</source>
        <translation>2. Выбор кабинета</translation>
    </message>
    <message>
        <source>普通模式</source>
        <translation>Обычный</translation>
    </message>
    <message>
        <source>3.箱体选择</source>
        <translation>3. Выбор кабинета</translation>
    </message>
    <message>
        <source>4.屏体大小</source>
        <translation>4. Размер экрана</translation>
    </message>
    <message>
        <source>5.设备最大带载</source>
        <translation>5. Макс. нагрузка устройства</translation>
    </message>
    <message>
        <source>6.连线方式</source>
        <translation>6. Схема соединения</translation>
    </message>
    <message>
        <source>3.屏体大小</source>
        <translation>3. Размер экрана</translation>
    </message>
    <message>
        <source>4.设备最大带载</source>
        <translation>4. Макс. нагрузка устройства</translation>
    </message>
    <message>
        <source>5.连线方式</source>
        <translation>5. Схема соединения</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>创建项目</source>
        <translation>Создать проект</translation>
    </message>
    <message>
        <source>1.项目名称</source>
        <translation>1. Имя проекта</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>路径</source>
        <translation>Путь</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>箱体管理</source>
        <translation>Кабинеты</translation>
    </message>
    <message>
        <source>2.设备选择</source>
        <translation>2. Выбор устройства</translation>
    </message>
    <message>
        <source>最大宽度</source>
        <translation>Макс. ширина</translation>
    </message>
    <message>
        <source>最大高度</source>
        <translation>Макс. высота</translation>
    </message>
    <message>
        <source>自动连线</source>
        <translation>Автосоединение</translation>
    </message>
    <message>
        <source>超出最优带载</source>
        <translation>Превышает оптимальную нагрузку</translation>
    </message>
    <message>
        <source>选择目录</source>
        <translation>Выбрать папку</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>名称不能为空!</source>
        <translation>Имя не может быть пустым!</translation>
    </message>
    <message>
        <source>名称只能为数字、字母、下划线、汉字!</source>
        <translation>Имя может содержать только цифры, буквы, подчёркивания и китайские иероглифы!</translation>
    </message>
    <message>
        <source>路径不能为空!</source>
        <translation>Путь не может быть пустым!</translation>
    </message>
    <message>
        <source>路径不存在!</source>
        <translation>Путь не существует!</translation>
    </message>
    <message>
        <source>工程文件 %1 已存在，是否替换？</source>
        <translation>Файл проекта %1 уже существует. Заменить?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>工程</source>
        <translation>Проект</translation>
    </message>
</context>
<context>
    <name>CreateScreenSizeFrame</name>
    <message>
        <source>箱体列数</source>
        <translation>Столбцов кабинетов</translation>
    </message>
    <message>
        <source>箱体行数</source>
        <translation>Строк кабинетов</translation>
    </message>
</context>
<context>
    <name>CustomAdjustBrightness</name>
    <message>
        <source>R亮度</source>
        <translation>Яркость R</translation>
    </message>
    <message>
        <source>G亮度</source>
        <translation>Яркость G</translation>
    </message>
    <message>
        <source>B亮度</source>
        <translation>Яркость B</translation>
    </message>
    <message>
        <source>同步</source>
        <translation>Синхр.</translation>
    </message>
    <message>
        <source>颜色参数未能发送：没有连接的设备。</source>
        <translation>Параметры цвета не отправлены: нет подключённых устройств.</translation>
    </message>
</context>
<context>
    <name>CustomAdjustGain</name>
    <message>
        <source>R增益</source>
        <translation>Усиление R</translation>
    </message>
    <message>
        <source>G增益</source>
        <translation>Усиление G</translation>
    </message>
    <message>
        <source>B增益</source>
        <translation>Усиление B</translation>
    </message>
    <message>
        <source>同步</source>
        <translation>Синхр.</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>增益值无法由当前的芯片计算。</source>
        <translation>Усиление нельзя вычислить для текущей микросхемы драйвера.</translation>
    </message>
    <message>
        <source>颜色参数未能发送：没有连接的设备。</source>
        <translation>Параметры цвета не отправлены: нет подключённых устройств.</translation>
    </message>
</context>
<context>
    <name>DataListGet</name>
    <message>
        <source>外部音频</source>
        <translation>Внешний звук</translation>
    </message>
</context>
<context>
    <name>DeviceControl</name>
    <message>
        <source>旋转</source>
        <translation>Поворот</translation>
    </message>
    <message>
        <source>偏移</source>
        <translation>Смещение</translation>
    </message>
</context>
<context>
    <name>DeviceTable</name>
    <message>
        <source>网口</source>
        <translation>Порт </translation>
    </message>
</context>
<context>
    <name>DeviceToolWidget</name>
    <message>
        <source>重连设备</source>
        <translation>Переподключить</translation>
    </message>
    <message>
        <source>刷新设备</source>
        <translation>Обновить устройства</translation>
    </message>
    <message>
        <source>热备份</source>
        <translation>Горячее резервирование</translation>
    </message>
    <message>
        <source>亮暗线</source>
        <translation>Швы</translation>
    </message>
    <message>
        <source>测试画面</source>
        <translation>Тестовые изобр.</translation>
    </message>
    <message>
        <source>恢复出厂</source>
        <translation>Завод. настройки</translation>
    </message>
    <message>
        <source>亮度调节</source>
        <translation>Регулировка яркости</translation>
    </message>
    <message>
        <source>多批次调节</source>
        <translation>Многопартийная</translation>
    </message>
    <message>
        <source>亮暗线恢复</source>
        <translation>Сброс швов</translation>
    </message>
</context>
<context>
    <name>DevicesMacthing</name>
    <message>
        <source>匹配设备</source>
        <translation>Сопоставить устройства</translation>
    </message>
    <message>
        <source>离线设备</source>
        <translation>Офлайн-устройства</translation>
    </message>
    <message>
        <source>在线设备</source>
        <translation>Онлайн-устройства</translation>
    </message>
    <message numerus="yes">
        <source>台</source>
        <translation>
            <numerusform>шт.</numerusform>
            <numerusform>шт.</numerusform>
            <numerusform>шт.</numerusform>
        </translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>该端口下设备已经被匹配，不能再次匹配！</source>
        <translation>Устройства на этом порту уже сопоставлены, повторное сопоставление невозможно!</translation>
    </message>
    <message>
        <source>不同设备类型不能匹配！</source>
        <translation>Устройства разных типов сопоставить нельзя!</translation>
    </message>
    <message>
        <source>该设备已经被匹配！</source>
        <translation>Это устройство уже сопоставлено!</translation>
    </message>
    <message>
        <source>在线端口下的设备少于离线端口下的设备，不能匹配！</source>
        <translation>На онлайн-порту меньше устройств, чем на офлайн-порту; сопоставление невозможно!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Подсказка</translation>
    </message>
</context>
<context>
    <name>Dialog_Processing</name>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>是否取消当前操作?</source>
        <translation>Отменить текущую операцию?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>EditToolWidget</name>
    <message>
        <source>视图</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Дополнительно</translation>
    </message>
    <message>
        <source>箱体走线</source>
        <translation>Соединение кабинетов</translation>
    </message>
    <message>
        <source>删除连接</source>
        <translation>Удалить соединение</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>固化</source>
        <translation>Записать в устройство</translation>
    </message>
</context>
<context>
    <name>EquipmentProperty</name>
    <message>
        <source>型号</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>端口号</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>网口数</source>
        <translation>Портов</translation>
    </message>
    <message>
        <source>固件</source>
        <translation>Прошивка</translation>
    </message>
    <message>
        <source>映射</source>
        <translation>Сопоставление</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>&lt;a style=&apos;color: rgb(210,210,210);font: SimSun Arial;&apos; href=&quot;高级/&quot;&gt;高级</source>
        <translation>&lt;a style=&apos;color: rgb(210,210,210);font: SimSun Arial;&apos; href=&quot;高级/&quot;&gt;Дополнительно</translation>
    </message>
    <message>
        <source>&lt;a style=&apos;color: rgb(210,210,210);&apos; href=&quot;高级/&quot;&gt;高级</source>
        <translation>&lt;a style=&apos;color: rgb(210,210,210);&apos; href=&quot;高级/&quot;&gt;Дополнительно</translation>
    </message>
</context>
<context>
    <name>ExportImage</name>
    <message>
        <source>导出</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>泰斯美特显示技术</source>
        <translation>Tessmate Display Technology</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>正视图</source>
        <translation>Вид спереди</translation>
    </message>
    <message>
        <source>背视图</source>
        <translation>Вид сзади</translation>
    </message>
    <message>
        <source>存储路径</source>
        <translation>Путь сохранения</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>设备连接及颜色标识表</source>
        <translation>Подключения и цвета устройств</translation>
    </message>
    <message>
        <source>设备冗余关系表</source>
        <translation>Дублирование устройств</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Пользовательский</translation>
    </message>
    <message>
        <source>公司名称</source>
        <translation>Название компании</translation>
    </message>
    <message>
        <source>公司logo</source>
        <translation>Логотип компании</translation>
    </message>
    <message>
        <source>推荐尺寸4:1</source>
        <translation>Рекомендуется 4:1</translation>
    </message>
    <message>
        <source>启用水印</source>
        <translation>Водяной знак</translation>
    </message>
    <message>
        <source>箱体颜色</source>
        <translation>Цвета кабинетов</translation>
    </message>
    <message>
        <source>接口</source>
        <translation>Интерфейс</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>№</translation>
    </message>
    <message>
        <source>设备名称</source>
        <translation>Имя устройства</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>设备名-ID</source>
        <translation>Устройство-ID</translation>
    </message>
    <message>
        <source>通信口</source>
        <translation>Порт связи</translation>
    </message>
    <message>
        <source>选择目录</source>
        <translation>Выбрать папку</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Изображения</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>文件夹 </source>
        <translation>Папка </translation>
    </message>
    <message>
        <source> 已存在，是否替换？</source>
        <translation> уже существует. Заменить?</translation>
    </message>
    <message>
        <source>保留两者</source>
        <translation>Сохранить оба</translation>
    </message>
    <message>
        <source>替换</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>请选择保存路径！</source>
        <translation>Выберите путь сохранения!</translation>
    </message>
    <message>
        <source>公司名称为空，是否继续？</source>
        <translation>Название компании не указано. Продолжить?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>公司名字输入过长，请重新输入！</source>
        <translation>Название компании слишком длинное, введите заново!</translation>
    </message>
    <message>
        <source>公司logo为空，是否继续？</source>
        <translation>Логотип компании не указан. Продолжить?</translation>
    </message>
    <message>
        <source>正在导出设备及屏体信息，请稍候。</source>
        <translation>Экспорт данных устройств и экранов, подождите.</translation>
    </message>
    <message>
        <source>已导出到目录</source>
        <translation>Экспортировано в </translation>
    </message>
    <message>
        <source>设备关系表导出失败</source>
        <translation>Не удалось экспортировать таблицы устройств</translation>
    </message>
    <message>
        <source>屏体图导出失败</source>
        <translation>Не удалось экспортировать схемы экранов</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Устройства</translation>
    </message>
    <message>
        <source>屏幕</source>
        <translation>Экран </translation>
    </message>
    <message>
        <source>导出图片已超出限定尺寸5000*5000，将被压缩处理，是否继续？</source>
        <translation>: изображение превышает 5000*5000 и будет уменьшено. Продолжить?</translation>
    </message>
    <message>
        <source>标题 : </source>
        <translation>Заголовок : </translation>
    </message>
    <message>
        <source>日期 : </source>
        <translation>Дата : </translation>
    </message>
    <message>
        <source>注：</source>
        <translation>Примечания:</translation>
    </message>
    <message>
        <source>C-发送卡序号</source>
        <translation>C — № передающей карты</translation>
    </message>
    <message>
        <source>P-网口序号</source>
        <translation>P — № порта</translation>
    </message>
    <message>
        <source>RV-接收卡序号</source>
        <translation>RV — № приёмной карты</translation>
    </message>
    <message>
        <source>A-旋转角度</source>
        <translation>A — угол поворота</translation>
    </message>
    <message>
        <source>WH-箱体大小</source>
        <translation>WH — размер кабинета</translation>
    </message>
    <message>
        <source>压缩比例</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>屏体带载：</source>
        <translation>Нагрузка экрана: </translation>
    </message>
    <message>
        <source>实际带载像素点：</source>
        <translation>Загружено пикселей: </translation>
    </message>
    <message>
        <source>实际带载像素宽：</source>
        <translation>Загруженная ширина: </translation>
    </message>
    <message>
        <source>实际带载像素高：</source>
        <translation>Загруженная высота: </translation>
    </message>
    <message>
        <source>电压：</source>
        <translation>Напряжение: </translation>
    </message>
    <message>
        <source>重量：</source>
        <translation>Вес: </translation>
    </message>
    <message>
        <source>尺寸：</source>
        <translation>Размер: </translation>
    </message>
    <message>
        <source>%1px</source>
        <translation>%1 пикс.</translation>
    </message>
    <message>
        <source>%1V</source>
        <translation>%1 В</translation>
    </message>
    <message>
        <source>%1kg</source>
        <translation>%1 кг</translation>
    </message>
    <message>
        <source>%1mm * %2mm</source>
        <translation>%1 мм × %2 мм</translation>
    </message>
</context>
<context>
    <name>FaultReportDialog</name>
    <message>
        <source>程序异常退出</source>
        <translation>Программа аварийно завершилась</translation>
    </message>
    <message>
        <source>程序异常退出，崩溃报告已保存到：</source>
        <translation>Программа аварийно завершилась. Отчёт о сбое сохранён в:</translation>
    </message>
    <message>
        <source>程序：%1  版本：%2  启动时间：%3</source>
        <translation>Программа: %1  Версия: %2  Запуск: %3</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>GraphicalHotBackup</name>
    <message>
        <source>热备份</source>
        <translation>Горячее резервирование</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>自适应</source>
        <translation>По размеру</translation>
    </message>
    <message>
        <source>删除所有设备</source>
        <translation>Удалить все устройства</translation>
    </message>
    <message>
        <source>删除所有数据</source>
        <translation>Удалить все данные</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Устройства</translation>
    </message>
    <message>
        <source>备注：</source>
        <translation>Условные обозначения:</translation>
    </message>
    <message>
        <source>高级模式</source>
        <translation>Расширенный режим</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>提示：同一个端口的设备才能进行设备间备份</source>
        <translation>Примечание: резервировать друг друга могут только устройства одного порта</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Развернуть</translation>
    </message>
    <message>
        <source>向下还原</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>部分备份信息无法图形显示，应用时保持不变。</source>
        <translation>Некоторые записи резервирования нельзя отобразить; при применении они сохранятся без изменений.</translation>
    </message>
    <message>
        <source>主网口掉线</source>
        <translation>Основной порт отключён</translation>
    </message>
    <message>
        <source>备份网口启用</source>
        <translation>Резервный порт задействован</translation>
    </message>
    <message>
        <source>主备份设备</source>
        <translation>Основное устройство</translation>
    </message>
    <message>
        <source>从备份设备</source>
        <translation>Подчинённое устройство</translation>
    </message>
    <message>
        <source>正在刷新网口状态，请稍候。</source>
        <translation>Обновление состояния портов, подождите.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>编辑区无设备！</source>
        <translation>В области правки нет устройств!</translation>
    </message>
    <message>
        <source>是否删除所有设备？</source>
        <translation>Удалить все устройства?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>设备未备份，无备份数据！</source>
        <translation>Устройства не зарезервированы, данных резервирования нет!</translation>
    </message>
    <message>
        <source>是否清除所有备份数据？</source>
        <translation>Удалить все данные резервирования?</translation>
    </message>
</context>
<context>
    <name>HelpToolWidget</name>
    <message>
        <source>测试工具</source>
        <translation>Тестовая утилита</translation>
    </message>
    <message>
        <source>用户手册</source>
        <translation>Руководство</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>О программе</translation>
    </message>
</context>
<context>
    <name>HotBackUpDialog</name>
    <message>
        <source>热备份</source>
        <translation>Горячее резервирование</translation>
    </message>
    <message>
        <source>通信口</source>
        <translation>Порт связи</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>主发送卡序号</source>
        <translation>№ основной карты</translation>
    </message>
    <message>
        <source>主网口序号</source>
        <translation>№ основного порта</translation>
    </message>
    <message>
        <source>备份发送卡序号</source>
        <translation>№ резервной карты</translation>
    </message>
    <message>
        <source>备份网口序号</source>
        <translation>№ резервного порта</translation>
    </message>
    <message>
        <source>双击编辑</source>
        <translation>Двойной щелчок — правка</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>简洁模式</source>
        <translation>Простой режим</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>无选中项！</source>
        <translation>Ничего не выбрано!</translation>
    </message>
    <message>
        <source>是否删除选中项？</source>
        <translation>Удалить выбранные элементы?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>是否清空当前热备份信息？</source>
        <translation>Очистить текущие данные горячего резервирования?</translation>
    </message>
    <message>
        <source>第%1行：%2</source>
        <translation>Строка %1: %2</translation>
    </message>
    <message>
        <source>通信口%1的修改尚未应用，请切换到该通信口后再应用。</source>
        <translation>Изменения порта связи %1 ещё не применены; переключитесь на этот порт и примените их.</translation>
    </message>
</context>
<context>
    <name>HotBackUpGuiderWidget</name>
    <message>
        <source>上一张</source>
        <translation>Предыдущее</translation>
    </message>
    <message>
        <source>下一张</source>
        <translation>Следующее</translation>
    </message>
    <message>
        <source>下次不再提示</source>
        <translation>Больше не показывать</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>添加设备</source>
        <translation>Добавить устройства</translation>
    </message>
    <message>
        <source>点击左侧设备区设备条，添加至右侧编辑区。</source>
        <translation>Щёлкните полосу устройства в области устройств слева, чтобы добавить его в область правки справа.</translation>
    </message>
    <message>
        <source>设备内备份</source>
        <translation>Резервирование внутри устройства</translation>
    </message>
    <message>
        <source>点击右侧编辑区设备右上角备份按钮，进入设备内备份状态。</source>
        <translation>Нажмите кнопку резервирования в правом верхнем углу устройства в области правки, чтобы резервировать порты внутри него.</translation>
    </message>
    <message>
        <source>设备内备份2</source>
        <translation>Резервирование внутри устройства (2)</translation>
    </message>
    <message>
        <source>将设备编辑区网口图标拖动至当前设备备份区域，进入设备内备份状态。</source>
        <translation>Перетащите значок порта устройства в области правки на область резервирования того же устройства, чтобы резервировать порты внутри него.</translation>
    </message>
    <message>
        <source>设备间备份</source>
        <translation>Резервирование между устройствами</translation>
    </message>
    <message>
        <source>将右侧编辑区一设备拖拽至同一通信口下其它设备上，进入设备间备份状态。</source>
        <translation>Перетащите устройство в области правки на другое устройство того же порта связи, чтобы настроить резервирование между ними.</translation>
    </message>
    <message>
        <source>设备间备份2</source>
        <translation>Резервирование между устройствами (2)</translation>
    </message>
    <message>
        <source>将设备编辑区网口图标拖动至同一通信口下其它设备上，进入设备间备份状态。</source>
        <translation>Перетащите значок порта устройства в области правки на другое устройство того же порта связи, чтобы настроить резервирование между ними.</translation>
    </message>
    <message>
        <source>切换主从设备状态</source>
        <translation>Переключить основное/подчинённое</translation>
    </message>
    <message>
        <source>点击右侧编辑区设备右侧切换按钮，设置单独为主或单独为从。</source>
        <translation>Нажмите кнопку переключения справа от устройства в области правки, чтобы сделать его только основным или только подчинённым.</translation>
    </message>
</context>
<context>
    <name>HotBackupDeviceWidget</name>
    <message>
        <source>备份</source>
        <translation>Резервирование</translation>
    </message>
    <message>
        <source>删除设备</source>
        <translation>Удалить устройство</translation>
    </message>
    <message>
        <source>设为主设备</source>
        <translation>Сделать основным</translation>
    </message>
    <message>
        <source>取消备份</source>
        <translation>Отменить резервирование</translation>
    </message>
    <message>
        <source>（已配屏）</source>
        <translation>(экран настроен)</translation>
    </message>
    <message>
        <source>设为从设备</source>
        <translation>Сделать подчинённым</translation>
    </message>
    <message>
        <source>Port Name: </source>
        <translation>Имя порта: </translation>
    </message>
    <message>
        <source>Device ID: </source>
        <translation>ID устройства: </translation>
    </message>
    <message>
        <source>BackUp PortID: </source>
        <translation>ID резервного порта: </translation>
    </message>
</context>
<context>
    <name>HotBackupExchangeItem</name>
    <message>
        <source>主设备的网口已配屏，它只能做主设备：主从不能交换。</source>
        <translation>Главное устройство выводит экран через свои порты и может быть только главным: главное и резервное поменять нельзя.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>HotBackupRowRules</name>
    <message>
        <source>设备不存在!</source>
        <translation>Устройство не существует!</translation>
    </message>
    <message>
        <source>只能输入数字!</source>
        <translation>Вводите только цифры!</translation>
    </message>
    <message>
        <source>主发送卡不存在!</source>
        <translation>Основная передающая карта не существует!</translation>
    </message>
    <message>
        <source>备份发送卡不存在!</source>
        <translation>Резервная передающая карта не существует!</translation>
    </message>
    <message>
        <source>主网口信息不能与备份网口信息相同!</source>
        <translation>Основной порт должен отличаться от резервного!</translation>
    </message>
    <message>
        <source>主网口序号已超过主发送卡网口总数!</source>
        <translation>Номер основного порта превышает число портов основной передающей карты!</translation>
    </message>
    <message>
        <source>备份网口序号已超过备份发送卡网口总数!</source>
        <translation>Номер резервного порта превышает число портов резервной передающей карты!</translation>
    </message>
    <message>
        <source>网口数为1的发送卡不能备份!</source>
        <translation>Передающую карту с одним портом нельзя резервировать!</translation>
    </message>
    <message>
        <source>备份网口已配屏!</source>
        <translation>К резервному порту уже подключены кабинеты!</translation>
    </message>
    <message>
        <source>该冗余信息已存在，请重新填写!</source>
        <translation>Такая запись дублирования уже существует, введите заново!</translation>
    </message>
    <message>
        <source>备份发送卡不能作为主发送卡!</source>
        <translation>Резервная передающая карта не может быть основной!</translation>
    </message>
    <message>
        <source>主发送卡不能作为备份发送卡!</source>
        <translation>Основная передающая карта не может быть резервной!</translation>
    </message>
    <message>
        <source>主网口信息已在列表中!</source>
        <translation>Основной порт уже в списке!</translation>
    </message>
    <message>
        <source>备份网口信息已在列表中!</source>
        <translation>Резервный порт уже в списке!</translation>
    </message>
</context>
<context>
    <name>InputParamAdjustFrame</name>
    <message>
        <source>对比度</source>
        <translation>Контраст</translation>
    </message>
    <message>
        <source>色调</source>
        <translation>Тон</translation>
    </message>
    <message>
        <source>饱和度</source>
        <translation>Насыщенность</translation>
    </message>
</context>
<context>
    <name>LanguageSelectedDialog</name>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Язык</translation>
    </message>
</context>
<context>
    <name>LineEdit</name>
    <message>
        <source>提示：不支持此键作为快捷键.</source>
        <translation>Подсказка: эта клавиша не поддерживается как сочетание.</translation>
    </message>
    <message>
        <source>提示：此键重复设置.</source>
        <translation>Подсказка: эта клавиша уже назначена.</translation>
    </message>
</context>
<context>
    <name>LoadingDialog</name>
    <message>
        <source>loading...</source>
        <translation>загрузка...</translation>
    </message>
    <message>
        <source>版权所有 © Tessmate。保留所有权利。</source>
        <translation>© Tessmate. Все права защищены.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>高级</source>
        <translation>Прочее</translation>
    </message>
    <message>
        <source>监控</source>
        <translation>Мониторинг</translation>
    </message>
    <message>
        <source>正常显示</source>
        <translation>Обычный показ</translation>
    </message>
    <message>
        <source>红色</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>绿色</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>蓝色</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>白色</source>
        <translation>Белый</translation>
    </message>
    <message>
        <source>横线</source>
        <translation>Горизонтальные линии</translation>
    </message>
    <message>
        <source>竖线</source>
        <translation>Вертикальные линии</translation>
    </message>
    <message>
        <source>斜线</source>
        <translation>Наклонные линии</translation>
    </message>
    <message>
        <source>256灰度</source>
        <translation>256 градаций серого</translation>
    </message>
    <message>
        <source>老化</source>
        <translation>Прогон</translation>
    </message>
    <message>
        <source>冻结画面</source>
        <translation>Стоп-кадр</translation>
    </message>
    <message>
        <source>黑屏</source>
        <translation>Чёрный экран</translation>
    </message>
    <message>
        <source>工程</source>
        <translation>Проект</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Устройство</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>正视图</source>
        <translation>Вид спереди</translation>
    </message>
    <message>
        <source>背视图</source>
        <translation>Вид сзади</translation>
    </message>
    <message>
        <source>带载正常</source>
        <translation>Нагрузка в норме</translation>
    </message>
    <message>
        <source>输出口</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>屏幕</source>
        <translation>Экран</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>关闭校正</source>
        <translation>Коррекция выкл.</translation>
    </message>
    <message>
        <source>色度校正</source>
        <translation>Коррекция цветности</translation>
    </message>
    <message>
        <source>亮度校正</source>
        <translation>Коррекция яркости</translation>
    </message>
    <message>
        <source>此功能尚未提供。</source>
        <translation>Эта функция пока недоступна.</translation>
    </message>
    <message>
        <source>添加设备</source>
        <translation>Добавить устройства</translation>
    </message>
    <message>
        <source>清除所有设备</source>
        <translation>Удалить все устройства</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>没有选择箱体，不能创建工程。</source>
        <translation>Кабинет не выбран; создать проект нельзя.</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>当前屏已禁止编辑，不能添加箱体。</source>
        <translation>Правка этого экрана запрещена; добавить кабинеты нельзя.</translation>
    </message>
    <message>
        <source>画布</source>
        <translation>Холст</translation>
    </message>
    <message>
        <source>个输出口超出带载</source>
        <translation> выходов перегружено</translation>
    </message>
    <message>
        <source>箱体管理</source>
        <translation>Кабинеты</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>批量添加</source>
        <translation>Пакетное добавление</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Развернуть</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>向下还原</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>校正类型</source>
        <translation>Тип коррекции</translation>
    </message>
    <message>
        <source>最多只能创建256个屏幕。</source>
        <translation>Можно создать не более 256 экранов.</translation>
    </message>
    <message>
        <source>屏幕 </source>
        <translation>Экран </translation>
    </message>
    <message>
        <source>是否要删除</source>
        <translation>Удалить </translation>
    </message>
    <message>
        <source>是</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>行数：</source>
        <translation>Строк:</translation>
    </message>
    <message>
        <source>列数：</source>
        <translation>Столбцов:</translation>
    </message>
    <message>
        <source>大小：</source>
        <translation>Размер:</translation>
    </message>
    <message>
        <source>在线设备不足，部分箱体未连线。</source>
        <translation>Недостаточно онлайн-устройств; некоторые кабинеты не подключены.</translation>
    </message>
    <message>
        <source>程序启动失败!</source>
        <translation>Не удалось запустить программу!</translation>
    </message>
    <message>
        <source>没有找到计算器程序!</source>
        <translation>Калькулятор не найден!</translation>
    </message>
    <message>
        <source>测试工具不存在!</source>
        <translation>Тестовая утилита не найдена!</translation>
    </message>
    <message>
        <source>帮助文档不存在!</source>
        <translation>Руководство пользователя не найдено!</translation>
    </message>
    <message>
        <source>打开帮助文档失败!</source>
        <translation>Не удалось открыть руководство пользователя!</translation>
    </message>
    <message>
        <source>通信设置</source>
        <translation>Настройки связи</translation>
    </message>
    <message>
        <source>账户设置</source>
        <translation>Учётная запись</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>用户手册</source>
        <translation>Руководство</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>设备已变更，请重新连接，重新连接请单击此处，取消请关闭。</source>
        <translation>Устройства изменились. Щёлкните здесь для переподключения или закройте для отмены.</translation>
    </message>
    <message>
        <source>设备同一网口下的接收卡，不能设置在不同的显示屏中!</source>
        <translation>Приёмные карты одного порта устройства нельзя размещать на разных экранах!</translation>
    </message>
    <message>
        <source>请配置显示屏</source>
        <translation>Настройте экран</translation>
    </message>
    <message>
        <source>固件操作正在进行，请稍候</source>
        <translation>Выполняется операция с прошивкой, подождите</translation>
    </message>
    <message>
        <source>未选中要回读固件程序版本信息的箱体</source>
        <translation>Не выбран кабинет для чтения версии прошивки</translation>
    </message>
    <message>
        <source>固件程序版本信息回读只支持单个箱体操作</source>
        <translation>Чтение версии прошивки возможно только для одного кабинета</translation>
    </message>
    <message>
        <source>所选箱体未连线，不能进行固件操作</source>
        <translation>Выбранный кабинет не подключён; операции с прошивкой невозможны</translation>
    </message>
    <message>
        <source>正在回读接收卡固件版本信息，请稍侯...</source>
        <translation>Чтение версии прошивки приёмной карты, подождите...</translation>
    </message>
    <message>
        <source>固件程序版本信息回读成功</source>
        <translation>Версия прошивки прочитана</translation>
    </message>
    <message>
        <source>固件程序版本信息回读失败</source>
        <translation>Не удалось прочитать версию прошивки</translation>
    </message>
    <message>
        <source>未选中要回读固件程序的箱体</source>
        <translation>Не выбран кабинет для чтения прошивки</translation>
    </message>
    <message>
        <source>固件程序回读只支持单个箱体操作</source>
        <translation>Чтение прошивки возможно только для одного кабинета</translation>
    </message>
    <message>
        <source>当前接收卡不支持固件程序回读</source>
        <translation>Текущая приёмная карта не поддерживает чтение прошивки</translation>
    </message>
    <message>
        <source>保存固件程序</source>
        <translation>Сохранить прошивку</translation>
    </message>
    <message>
        <source>接收卡固件程序回读成功</source>
        <translation>Прошивка приёмной карты прочитана</translation>
    </message>
    <message>
        <source>固件程序共%1个文件，当前回读第%2个，回读进度：%3%</source>
        <translation>Прошивка из %1 файлов: чтение файла %2, выполнено %3%</translation>
    </message>
    <message>
        <source>固件程序共%1个文件，当前升级第%2个，升级进度：%3%</source>
        <translation>Прошивка из %1 файлов: обновление файла %2, выполнено %3%</translation>
    </message>
    <message>
        <source>接收卡固件程序回读失败</source>
        <translation>Не удалось прочитать прошивку приёмной карты</translation>
    </message>
    <message>
        <source>未选中箱体</source>
        <translation>Кабинет не выбран</translation>
    </message>
    <message>
        <source>当前操作只支持单个箱体</source>
        <translation>Операция возможна только для одного кабинета</translation>
    </message>
    <message>
        <source>接收卡序列号回读成功</source>
        <translation>Серийный номер приёмной карты прочитан</translation>
    </message>
    <message>
        <source>接收卡序列号回读失败</source>
        <translation>Не удалось прочитать серийный номер приёмной карты</translation>
    </message>
    <message>
        <source>未选中要升级固件程序的箱体</source>
        <translation>Не выбран кабинет для обновления прошивки</translation>
    </message>
    <message>
        <source>当前选择路径文件为空或者路径有误</source>
        <translation>Выбранный путь пуст или неверен</translation>
    </message>
    <message>
        <source>当前选择程序包不匹配</source>
        <translation>Выбранный пакет программы не подходит</translation>
    </message>
    <message>
        <source>接收卡固件程序更新失败</source>
        <translation>Не удалось обновить прошивку приёмной карты</translation>
    </message>
    <message>
        <source>接收卡固件程序更新成功</source>
        <translation>Прошивка приёмной карты обновлена</translation>
    </message>
    <message>
        <source>设备正在刷新中，请稍等</source>
        <translation>Устройство обновляется, подождите</translation>
    </message>
    <message>
        <source>正在读取硬件信息...</source>
        <translation>Чтение сведений об оборудовании...</translation>
    </message>
    <message>
        <source>刷新设备数据失败！</source>
        <translation>Не удалось обновить данные устройства!</translation>
    </message>
    <message>
        <source>鼠标滚动可操作</source>
        <translation>Прокрутка колесом мыши</translation>
    </message>
    <message>
        <source>正在重新连接设备...</source>
        <translation>Переподключение устройств...</translation>
    </message>
    <message>
        <source>重新连接设备失败！</source>
        <translation>Не удалось переподключить устройства!</translation>
    </message>
    <message>
        <source>重新连接设备成功。</source>
        <translation>Устройства переподключены.</translation>
    </message>
    <message>
        <source>是否要删除离线设备？</source>
        <translation>Удалить офлайн-устройство?</translation>
    </message>
    <message>
        <source>是否要删除所有离线设备？</source>
        <translation>Удалить все офлайн-устройства?</translation>
    </message>
    <message>
        <source>实时数据发送失败!</source>
        <translation>Не удалось отправить данные в реальном времени!</translation>
    </message>
    <message>
        <source>设备同一网口下的接收卡,不能设置在不同的显示屏中,实时数据发送失败!</source>
        <translation>Приёмные карты одного порта устройства нельзя размещать на разных экранах; отправка в реальном времени не удалась!</translation>
    </message>
    <message>
        <source>发送并固化备份信息到硬件成功!</source>
        <translation>Данные резервирования отправлены и записаны в устройство!</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>发送并固化备份信息到硬件失败!</source>
        <translation>Не удалось отправить и записать в устройство данные резервирования!</translation>
    </message>
    <message>
        <source>维修模式关闭失败</source>
        <translation>Не удалось выключить режим обслуживания</translation>
    </message>
    <message>
        <source>维修模式打开失败</source>
        <translation>Не удалось включить режим обслуживания</translation>
    </message>
    <message>
        <source>所选箱体的接收卡不支持旋转。</source>
        <translation>Приёмные карты выбранных кабинетов не поддерживают поворот.</translation>
    </message>
    <message>
        <source>正在修改接收卡角度，请稍候。</source>
        <translation>Изменение угла приёмной карты, подождите.</translation>
    </message>
    <message>
        <source>接收卡角度修改成功</source>
        <translation>Угол приёмной карты изменён</translation>
    </message>
    <message>
        <source>接收卡角度修改失败</source>
        <translation>Не удалось изменить угол приёмной карты</translation>
    </message>
    <message>
        <source>无在线设备或未选择设备。</source>
        <translation>Нет онлайн-устройств или устройство не выбрано.</translation>
    </message>
    <message>
        <source>恢复到出厂设置后，屏幕和冗余信息需要重新配置。</source>
        <translation>После сброса к заводским настройкам экран и данные дублирования нужно настроить заново.</translation>
    </message>
    <message>
        <source>是否返回 </source>
        <translation>Сбросить </translation>
    </message>
    <message>
        <source> 的出厂设置?</source>
        <translation> к заводским настройкам?</translation>
    </message>
    <message>
        <source>设备不在线，不能恢复出厂设置。</source>
        <translation>Устройство не в сети; сброс к заводским настройкам невозможен.</translation>
    </message>
    <message>
        <source>设备正在进行恢复出厂设置操作，请稍候。</source>
        <translation>Устройство сбрасывается к заводским настройкам, подождите.</translation>
    </message>
    <message>
        <source>返回出厂设置成功!</source>
        <translation>Заводские настройки восстановлены!</translation>
    </message>
    <message>
        <source>返回出厂设置失败!</source>
        <translation>Не удалось восстановить заводские настройки!</translation>
    </message>
    <message>
        <source>K-Relay不支持当前设备的设置!</source>
        <translation>K-Relay не поддерживает настройки текущего устройства!</translation>
    </message>
    <message>
        <source>K-Relay不支持当前设备的离线设置!</source>
        <translation>K-Relay не поддерживает офлайн-настройки текущего устройства!</translation>
    </message>
    <message>
        <source>监控服务未响应，稍后将自动重试连接。</source>
        <translation>Служба мониторинга не отвечает; подключение будет повторено автоматически.</translation>
    </message>
    <message>
        <source>监控服务已退出，正在重新启动。</source>
        <translation>Служба мониторинга завершилась; она перезапускается.</translation>
    </message>
    <message>
        <source>监控数据不是实时的，最后刷新于 %1。</source>
        <translation>Данные мониторинга не в реальном времени; последнее обновление в %1.</translation>
    </message>
    <message>
        <source>监控服务已有 %1 秒没有送来数据（超过两个刷新周期）。</source>
        <translation>Служба мониторинга не присылает данные уже %1 с (более двух циклов обновления).</translation>
    </message>
    <message>
        <source>监控配置信息保存成功！</source>
        <translation>Конфигурация мониторинга сохранена!</translation>
    </message>
    <message>
        <source>监控配置信息保存失败！</source>
        <translation>Не удалось сохранить конфигурацию мониторинга!</translation>
    </message>
    <message>
        <source>正在刷新：</source>
        <translation>Обновление: </translation>
    </message>
    <message>
        <source>通信口</source>
        <translation>Порт связи</translation>
    </message>
    <message>
        <source>设备序号</source>
        <translation>№ устройства</translation>
    </message>
    <message>
        <source>输出口序号</source>
        <translation>№ выхода</translation>
    </message>
    <message>
        <source>接收卡序号</source>
        <translation>№ приёмной карты</translation>
    </message>
    <message>
        <source>工程文件</source>
        <translation>Файл проекта</translation>
    </message>
    <message>
        <source>保存工程失败。</source>
        <translation>Не удалось сохранить проект.</translation>
    </message>
    <message>
        <source>工程名称不能用作文件名：</source>
        <translation>Имя проекта нельзя использовать как имя файла: </translation>
    </message>
    <message>
        <source>工程文件夹不存在：</source>
        <translation>Папка проекта не существует: </translation>
    </message>
    <message>
        <source>无法创建工作文件夹。</source>
        <translation>Не удаётся создать рабочую папку.</translation>
    </message>
    <message>
        <source>工程文件无法写入：</source>
        <translation>Не удаётся записать файл проекта: </translation>
    </message>
    <message>
        <source>原文件未改变。</source>
        <translation>Прежний файл не изменён.</translation>
    </message>
    <message>
        <source>工程已保存：</source>
        <translation>Проект сохранён: </translation>
    </message>
    <message>
        <source>工程文件不存在</source>
        <translation>Файл проекта не существует</translation>
    </message>
    <message>
        <source>工程文件无法打开：</source>
        <translation>Не удаётся открыть файл проекта: </translation>
    </message>
    <message>
        <source>文件名不能用作工程名称。</source>
        <translation>Имя файла нельзя использовать как имя проекта.</translation>
    </message>
    <message>
        <source>底层通讯服务未正常连接，只允许离线设计.</source>
        <translation>Служба связи не подключена; доступно только офлайн-проектирование.</translation>
    </message>
    <message>
        <source>选择打开方式</source>
        <translation>Выберите способ открытия</translation>
    </message>
    <message>
        <source>在线打开</source>
        <translation>Открыть онлайн</translation>
    </message>
    <message>
        <source>离线打开</source>
        <translation>Открыть офлайн</translation>
    </message>
    <message>
        <source>是否保存当前项目?</source>
        <translation>Сохранить текущий проект?</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>Не сохранять</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>是否保存当前项目？</source>
        <translation>Сохранить текущий проект?</translation>
    </message>
    <message>
        <source>文件无法写入：</source>
        <translation>Не удаётся записать файл: </translation>
    </message>
    <message>
        <source>箱体文件无法复制：</source>
        <translation>Не удаётся скопировать файл кабинета: </translation>
    </message>
    <message>
        <source>屏幕无法保存：</source>
        <translation>Не удаётся сохранить экран: </translation>
    </message>
    <message>
        <source>压缩文件中没有工程记录（.kdcfg）。</source>
        <translation>В архиве нет записи проекта (.kdcfg).</translation>
    </message>
    <message>
        <source>工程记录无法读取：</source>
        <translation>Не удаётся прочитать запись проекта: </translation>
    </message>
    <message>
        <source>屏幕文件名无效：</source>
        <translation>Недопустимое имя файла экрана: </translation>
    </message>
    <message>
        <source>屏幕文件不存在：</source>
        <translation>Файл экрана не существует: </translation>
    </message>
    <message>
        <source>屏幕文件无法读取：</source>
        <translation>Не удаётся прочитать файл экрана: </translation>
    </message>
    <message>
        <source>保存接收卡配置文件</source>
        <translation>Сохранить файл конфигурации приёмной карты</translation>
    </message>
    <message>
        <source>接收卡配置文件</source>
        <translation>Файл конфигурации приёмной карты</translation>
    </message>
    <message>
        <source>正在读取接收卡参数，请稍候。</source>
        <translation>Чтение параметров приёмной карты, подождите.</translation>
    </message>
    <message>
        <source>读取参数成功</source>
        <translation>Параметры прочитаны</translation>
    </message>
    <message>
        <source>读取参数失败</source>
        <translation>Не удалось прочитать параметры</translation>
    </message>
    <message>
        <source>无在线设备.</source>
        <translation>Нет онлайн-устройств.</translation>
    </message>
    <message>
        <source>是否要更新硬件中的屏体数据到编辑区?</source>
        <translation>Обновить область правки данными экрана из устройства?</translation>
    </message>
    <message>
        <source>是否保存编辑区的数据到文件？</source>
        <translation>Сохранить данные области правки в файл?</translation>
    </message>
    <message>
        <source>发送EDID</source>
        <translation>Отправить EDID</translation>
    </message>
    <message>
        <source>切换源</source>
        <translation>Сменить источник</translation>
    </message>
    <message>
        <source>设置音频源</source>
        <translation>Задать источник звука</translation>
    </message>
    <message>
        <source>设置色调</source>
        <translation>Задать тон</translation>
    </message>
    <message>
        <source>设置饱和度</source>
        <translation>Задать насыщенность</translation>
    </message>
    <message>
        <source>设置对比度</source>
        <translation>Задать контраст</translation>
    </message>
    <message>
        <source>设置截取缩放</source>
        <translation>Задать обрезку и масштаб</translation>
    </message>
    <message>
        <source>读取发送卡参数</source>
        <translation>Чтение параметров передающей карты</translation>
    </message>
    <message>
        <source>读取EDID</source>
        <translation>Чтение EDID</translation>
    </message>
    <message>
        <source>设置DVI偏移X</source>
        <translation>Задать смещение DVI по X</translation>
    </message>
    <message>
        <source>设置DVI偏移Y</source>
        <translation>Задать смещение DVI по Y</translation>
    </message>
    <message>
        <source>设置全局亮度</source>
        <translation>Задать общую яркость</translation>
    </message>
    <message>
        <source>设置红色亮度</source>
        <translation>Задать яркость красного</translation>
    </message>
    <message>
        <source>设置绿色亮度</source>
        <translation>Задать яркость зелёного</translation>
    </message>
    <message>
        <source>设置蓝色亮度</source>
        <translation>Задать яркость синего</translation>
    </message>
    <message>
        <source>设置电流增益</source>
        <translation>Задать усиление тока</translation>
    </message>
    <message>
        <source>设置Gamma</source>
        <translation>Задать гамму</translation>
    </message>
    <message>
        <source>设置读取接收卡参数</source>
        <translation>Запись/чтение параметров приёмной карты</translation>
    </message>
    <message>
        <source>设置发送卡保存命令</source>
        <translation>Команда сохранения передающей карты</translation>
    </message>
    <message>
        <source>设置接收卡保存命令</source>
        <translation>Команда сохранения приёмной карты</translation>
    </message>
    <message>
        <source>设置测试画面</source>
        <translation>Задать тестовое изображение</translation>
    </message>
    <message>
        <source>设置Mapping</source>
        <translation>Задать Mapping</translation>
    </message>
    <message>
        <source>设置18位模式</source>
        <translation>Задать 18-битный режим</translation>
    </message>
    <message>
        <source>设置CrispView</source>
        <translation>Задать CrispView</translation>
    </message>
    <message>
        <source>设置色温</source>
        <translation>Задать цветовую температуру</translation>
    </message>
    <message>
        <source>%1-成功！</source>
        <translation>%1: успешно!</translation>
    </message>
    <message>
        <source>%1-失败！</source>
        <translation>%1: ошибка!</translation>
    </message>
    <message>
        <source>无在线设备，不允许固化!</source>
        <translation>Нет устройств онлайн, запись в устройство невозможна!</translation>
    </message>
    <message>
        <source>正在保存硬件信息，请稍后...</source>
        <translation>Сохранение данных в оборудование, подождите...</translation>
    </message>
    <message>
        <source>固化成功！</source>
        <translation>Записано в устройство!</translation>
    </message>
    <message>
        <source>固化失败！</source>
        <translation>Ошибка записи в устройство!</translation>
    </message>
    <message>
        <source>是否进行设备匹配?</source>
        <translation>Выполнить сопоставление устройств?</translation>
    </message>
    <message>
        <source>未检测到接入设备，终止发送!</source>
        <translation>Подключённые устройства не обнаружены, отправка прервана!</translation>
    </message>
    <message>
        <source>无数据发送!</source>
        <translation>Нет данных для отправки!</translation>
    </message>
    <message>
        <source>设备无响应</source>
        <translation>Устройство не отвечает</translation>
    </message>
    <message>
        <source>屏体信息发送失败!</source>
        <translation>Не удалось отправить данные экрана!</translation>
    </message>
    <message>
        <source>无在线设备，不允许发送!</source>
        <translation>Нет онлайн-устройств, отправка невозможна!</translation>
    </message>
    <message>
        <source>发送卡:</source>
        <translation>Передающая карта:</translation>
    </message>
    <message>
        <source>离线，不允许发送!</source>
        <translation> не в сети, отправка невозможна!</translation>
    </message>
    <message>
        <source>网口:</source>
        <translation>Порт:</translation>
    </message>
    <message>
        <source>同轴口:</source>
        <translation>Коаксиальный порт:</translation>
    </message>
    <message>
        <source>超出带载能力，是否继续？</source>
        <translation> превышает допустимую нагрузку, продолжить?</translation>
    </message>
    <message>
        <source>是否发送接收卡配置文件？</source>
        <translation>Отправить файлы конфигурации приёмных карт?</translation>
    </message>
    <message>
        <source>正在发送屏体信息，请稍候。</source>
        <translation>Отправка данных экрана, подождите.</translation>
    </message>
    <message>
        <source>热备份设置失败</source>
        <translation>Не удалось задать горячее резервирование</translation>
    </message>
    <message>
        <source>屏体信息发送成功!</source>
        <translation>Данные экрана отправлены!</translation>
    </message>
    <message>
        <source>离线参数发送失败！</source>
        <translation>Не удалось отправить офлайн-параметры!</translation>
    </message>
    <message>
        <source>发送卡</source>
        <translation>Передающая карта </translation>
    </message>
    <message>
        <source>,网口</source>
        <translation>, порт </translation>
    </message>
    <message>
        <source>已被配置为备份网口</source>
        <translation>настроен как резервный порт</translation>
    </message>
    <message>
        <source>更新参数失败</source>
        <translation>Не удалось обновить параметры</translation>
    </message>
    <message>
        <source>更新参数失败！</source>
        <translation>Не удалось обновить параметры!</translation>
    </message>
    <message>
        <source>文件不合法，请选择rcfgx文件！</source>
        <translation>Недопустимый файл, выберите файл rcfgx!</translation>
    </message>
    <message>
        <source>正在更新接收卡参数，请稍候。</source>
        <translation>Обновление параметров приёмных карт, подождите.</translation>
    </message>
    <message>
        <source>更新参数成功</source>
        <translation>Параметры обновлены</translation>
    </message>
    <message>
        <source>更新参数成功。</source>
        <translation>Параметры обновлены.</translation>
    </message>
    <message>
        <source>规格不同不支持参数更新</source>
        <translation>Кабинеты разных типов нельзя обновлять вместе</translation>
    </message>
    <message>
        <source>该备份数据不支持切换，继续切换，数据会清空，是否继续？</source>
        <translation>Эти данные резервирования нельзя переключить; при переключении они будут удалены. Продолжить?</translation>
    </message>
    <message>
        <source>正在发送备份信息，请稍候。</source>
        <translation>Отправка данных резервирования, подождите.</translation>
    </message>
    <message>
        <source>设备不存在!</source>
        <translation>Устройство не существует!</translation>
    </message>
    <message>
        <source>正在发送并固化备份信息到硬件，请稍候。</source>
        <translation>Отправка и запись данных резервирования в устройство, подождите.</translation>
    </message>
    <message>
        <source>保存成功!</source>
        <translation>Сохранено!</translation>
    </message>
    <message>
        <source>当前未获取到硬件中的配屏数据，请配屏或执行重连操作.</source>
        <translation>Конфигурация экранов не прочитана из устройства; настройте экраны или переподключитесь.</translation>
    </message>
    <message>
        <source>当前无显示屏可配置，请配置显示屏.</source>
        <translation>Нет экранов для настройки; настройте экран.</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>Restore failure!</source>
        <translation>Ошибка восстановления!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>请配置显示屏!</source>
        <translation>Настройте экран!</translation>
    </message>
    <message>
        <source>切换校正类型成功！</source>
        <translation>Тип коррекции переключён!</translation>
    </message>
    <message>
        <source>切换校正类型失败！</source>
        <translation>Не удалось переключить тип коррекции!</translation>
    </message>
    <message>
        <source>接收卡固件程序更新失败：%1张接收卡未应答（%2）</source>
        <translation>Не удалось обновить прошивку приёмных карт: нет ответа от %1 карт(ы) (%2)</translation>
    </message>
    <message>
        <source>固化失败：%1张接收卡未应答（%2）</source>
        <translation>Ошибка записи в устройство: нет ответа от %1 приёмных карт(ы) (%2)</translation>
    </message>
    <message>
        <source>接收卡固件程序更新失败：%1张接收卡的版本不是%2（%3）</source>
        <translation>Не удалось обновить прошивку приёмных карт: %1 карт(ы) сообщают версию, отличную от %2 (%3)</translation>
    </message>
    <message>
        <source>接收卡固件程序更新失败：%1张接收卡的型号尚未读到，未写入任何接收卡（%2）</source>
        <translation>Не удалось обновить прошивку приёмных карт: модель %1 карт(ы) ещё не известна; ни одна карта не записана (%2)</translation>
    </message>
    <message>
        <source>接收卡固件程序更新失败：程序包缺少程序文件%1，未写入任何接收卡</source>
        <translation>Не удалось обновить прошивку приёмных карт: в пакете нет файла программы %1; ни одна карта не записана</translation>
    </message>
    <message>
        <source>接收卡固件程序更新失败：程序文件%1无法解密，未写入任何接收卡</source>
        <translation>Не удалось обновить прошивку приёмных карт: файл программы %1 не удаётся расшифровать; ни одна карта не записана</translation>
    </message>
    <message>
        <source>接收卡固件程序更新失败：程序文件%1校验出错，未写入任何接收卡</source>
        <translation>Не удалось обновить прошивку приёмных карт: файл программы %1 не прошёл проверку; ни одна карта не записана</translation>
    </message>
    <message>
        <source>接收卡固件程序更新成功：已写入%1张接收卡（%2）</source>
        <translation>Прошивка приёмных карт обновлена: записано карт: %1 (%2)</translation>
    </message>
    <message>
        <source>%1；已写入%2张接收卡（%3）</source>
        <translation>%1; записано карт: %2 (%3)</translation>
    </message>
    <message>
        <source>配置保存失败：%1</source>
        <translation>Не удалось сохранить настройки: %1</translation>
    </message>
    <message>
        <source>设备交接文件保存失败：%1</source>
        <translation>Не удалось сохранить файл передачи устройства: %1</translation>
    </message>
    <message>
        <source>K-Relay参数交接失败：%1</source>
        <translation>Не удалось передать параметры K-Relay: %1</translation>
    </message>
    <message>
        <source>命令文件无法写入：%1</source>
        <translation>Не удалось записать командный файл: %1</translation>
    </message>
    <message>
        <source>区域:%1x%2</source>
        <translation>Область:%1x%2</translation>
    </message>
    <message>
        <source>通讯服务恢复后，多批次校正未能恢复%1张接收卡的原设置，它们仍为校正时的设置（Gamma 1.0、亮度 FF、HD 05、校正关闭）：%2</source>
        <translation>Служба связи восстановлена, но многопартийная коррекция не смогла вернуть приёмным картам (%1) их собственные настройки; они сохраняют настройки коррекции (гамма 1.0, яркость FF, HD 05, коррекция выключена): %2</translation>
    </message>
    <message>
        <source>未知操作</source>
        <translation>Неизвестная операция</translation>
    </message>
    <message>
        <source>硬件屏幕</source>
        <translation>Экраны оборудования</translation>
    </message>
    <message>
        <source>设备基本信息未读到</source>
        <translation>основные сведения устройства не прочитаны</translation>
    </message>
    <message>
        <source>EDID未读到</source>
        <translation>EDID не прочитан</translation>
    </message>
    <message>
        <source>EDID的第一个详细时序没有总数，得不出刷新率</source>
        <translation>в первом подробном тайминге EDID нет полных значений, частота обновления не определяется</translation>
    </message>
    <message>
        <source>%1 设备%2：%3</source>
        <translation>%1 устройство %2: %3</translation>
    </message>
    <message>
        <source>更新参数未完成：已写入%1张接收卡，%2张接收卡未应答（%3）</source>
        <translation>Параметры обновлены не полностью: записано приёмных карт: %1, нет ответа от %2 приёмных карт(ы) (%3)</translation>
    </message>
</context>
<context>
    <name>MonitorDialogChrome</name>
    <message>
        <source>关闭</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>MonitorServerPause</name>
    <message>
        <source>监控服务未能暂停（其命令文件无法写入），其轮询可能干扰本次硬件操作。</source>
        <translation>Не удалось приостановить службу мониторинга (не удалось записать её командный файл); её опрос может помешать этой операции с оборудованием.</translation>
    </message>
    <message>
        <source>监控服务未能恢复（其命令文件无法写入），监控可能一直暂停。</source>
        <translation>Не удалось возобновить службу мониторинга (не удалось записать её командный файл); мониторинг может остаться приостановленным.</translation>
    </message>
</context>
<context>
    <name>MonitorWidget</name>
    <message>
        <source>实时监控</source>
        <translation>Реальное время</translation>
    </message>
    <message>
        <source>误码率检测</source>
        <translation>Проверка ошибок</translation>
    </message>
    <message>
        <source>版本信息</source>
        <translation>Сведения о версиях</translation>
    </message>
    <message>
        <source>监控配置</source>
        <translation>Настройка мониторинга</translation>
    </message>
    <message>
        <source>智能控制</source>
        <translation>Интеллектуальное управление</translation>
    </message>
    <message>
        <source>邮件告警</source>
        <translation>Оповещение по почте</translation>
    </message>
</context>
<context>
    <name>MultiBatchAdjustDialog</name>
    <message>
        <source>调节方式</source>
        <translation>Способ настройки</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>手动调节</source>
        <translation>Ручная настройка</translation>
    </message>
    <message>
        <source>应用文件调节</source>
        <translation>Настройка по файлу</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>文件类型</source>
        <translation>Тип файла</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>文件路径为空，请重新选择。</source>
        <translation>Путь к файлу пуст, выберите заново.</translation>
    </message>
    <message>
        <source>正在初始化...</source>
        <translation>Инициализация...</translation>
    </message>
    <message>
        <source>正在恢复...</source>
        <translation>Восстановление...</translation>
    </message>
    <message>
        <source>初始化失败。</source>
        <translation>Ошибка инициализации.</translation>
    </message>
    <message>
        <source>调整文件无法使用：%1</source>
        <translation>Файл настройки нельзя использовать: %1</translation>
    </message>
</context>
<context>
    <name>MultiBatchAdjustMainWidget</name>
    <message>
        <source>Correction type switched.</source>
        <translation>Тип коррекции переключён.</translation>
    </message>
    <message>
        <source>Failed to switch the correction type.</source>
        <translation>Не удалось переключить тип коррекции.</translation>
    </message>
    <message>
        <source>MultiBatchAdjust</source>
        <translation>Многопартийная коррекция</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Развернуть</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>WindowSwitch</source>
        <translation>Окно</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Записать в устройство</translation>
    </message>
    <message>
        <source>Screen Display</source>
        <translation>Экран</translation>
    </message>
    <message>
        <source>Correct Type</source>
        <translation>Тип коррекции</translation>
    </message>
    <message>
        <source>Main Screen</source>
        <translation>Основной экран</translation>
    </message>
    <message>
        <source>Second Screen</source>
        <translation>Второй экран</translation>
    </message>
    <message>
        <source>Correction Off</source>
        <translation>Коррекция выкл.</translation>
    </message>
    <message>
        <source>Brightness Correction</source>
        <translation>Коррекция яркости</translation>
    </message>
    <message>
        <source>Chroma Correction</source>
        <translation>Коррекция цветности</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Xml file</source>
        <translation>Файл XML</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>Import failed：invalid xml file!</source>
        <translation>Ошибка импорта: недопустимый файл XML!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Ошибка импорта!</translation>
    </message>
    <message>
        <source>Regional data is not correct, please reset!</source>
        <translation>Данные областей не подходят для этих экранов; задайте области заново!</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Сохранить файл</translation>
    </message>
    <message>
        <source>Save sucess!</source>
        <translation>Сохранено!</translation>
    </message>
    <message>
        <source>Save fault!</source>
        <translation>Ошибка сохранения!</translation>
    </message>
    <message>
        <source>Two batches have the same name.</source>
        <translation>Две партии имеют одинаковое имя.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>Тип файла</translation>
    </message>
    <message>
        <source>Save successful!</source>
        <translation>Сохранено!</translation>
    </message>
    <message>
        <source>info</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Unable to save the adjusted data!</source>
        <translation>Не удаётся сохранить данные настройки!</translation>
    </message>
    <message>
        <source>Soliding...</source>
        <translation>Запись в устройство...</translation>
    </message>
    <message>
        <source>Solid success!</source>
        <translation>Записано в устройство.</translation>
    </message>
    <message>
        <source>Solid failure!</source>
        <translation>Ошибка записи в устройство!</translation>
    </message>
</context>
<context>
    <name>MultiBatchCoefficientAdjustWidget</name>
    <message>
        <source>Results Show</source>
        <translation>Показ результатов</translation>
    </message>
    <message>
        <source>Parameter Adjustment</source>
        <translation>Настройка параметров</translation>
    </message>
    <message>
        <source>Color Temperature Adjustment</source>
        <translation>Настройка цветовой температуры</translation>
    </message>
    <message>
        <source>Application Adjustment Effect</source>
        <translation>Применить настройку</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>Automatic Switching</source>
        <translation>Автопереключение</translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation>Цикл</translation>
    </message>
    <message>
        <source>Start Adjustment</source>
        <translation>Начать настройку</translation>
    </message>
    <message>
        <source>Adjustment Mode</source>
        <translation>Режим</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Баланс</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>Откатить</translation>
    </message>
    <message>
        <source>Withdraw All Adjustment</source>
        <translation>Откатить всё</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Тон</translation>
    </message>
    <message>
        <source>Staturation</source>
        <translation>Насыщенность</translation>
    </message>
    <message>
        <source>Adjusting parameters, please wait.</source>
        <translation>Настройка параметров, подождите.</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>Closing will cancel all adjustment data. Do you want to continue?</source>
        <translation>При закрытии все данные настройки будут отменены. Продолжить?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Recovery parameters, please wait.</source>
        <translation>Восстановление параметров, подождите.</translation>
    </message>
    <message>
        <source>Unable to start adjustment.</source>
        <translation>Не удаётся начать настройку.</translation>
    </message>
    <message>
        <source>Failed to convert the adjustment mode.</source>
        <translation>Не удалось переключить режим настройки.</translation>
    </message>
    <message>
        <source>Uploading coefficient, please wait.</source>
        <translation>Загрузка коэффициентов, подождите.</translation>
    </message>
    <message>
        <source>No application area, please add the application area.</source>
        <translation>Нет области применения, добавьте область применения.</translation>
    </message>
    <message>
        <source>Undo adjusting parameters, please wait.</source>
        <translation>Откат настройки, подождите.</translation>
    </message>
    <message>
        <source>The cards did not take the coefficients.</source>
        <translation>Карты не приняли коэффициенты.</translation>
    </message>
    <message>
        <source>Nothing was written: the coefficients this needs lie outside what the cards take.</source>
        <translation>Ничего не записано: нужные коэффициенты выходят за пределы того, что принимают карты.</translation>
    </message>
    <message>
        <source>Nothing was written: the coefficients the cards hold now cannot be inverted.</source>
        <translation>Ничего не записано: коэффициенты, которые сейчас в картах, нельзя обратить.</translation>
    </message>
    <message>
        <source>The current adjustment parameters do not conform, Please adjust it again.</source>
        <translation>Текущие параметры настройки не подходят; настройте заново.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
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
        <translation>Нужно не менее двух партий.</translation>
    </message>
    <message>
        <source>Batch %1 has no sample.</source>
        <translation>У партии %1 нет образца.</translation>
    </message>
    <message>
        <source>Batch %1 has no area.</source>
        <translation>У партии %1 нет области.</translation>
    </message>
    <message>
        <source>The area of batch %1 has no rectangle.</source>
        <translation>В области партии %1 нет прямоугольника.</translation>
    </message>
    <message>
        <source>The primaries of batch %1 are not measured.</source>
        <translation>Основные цвета партии %1 не измерены.</translation>
    </message>
    <message>
        <source>A measured primary lies outside its colour.</source>
        <translation>Измеренный основной цвет лежит вне своего цвета.</translation>
    </message>
</context>
<context>
    <name>MultiBatchGraphicsScene</name>
    <message>
        <source>添加采样区域</source>
        <translation>Добавить область выборки</translation>
    </message>
    <message>
        <source>移除采样区域</source>
        <translation>Убрать область выборки</translation>
    </message>
    <message>
        <source>添加应用区域</source>
        <translation>Добавить область применения</translation>
    </message>
    <message>
        <source>移除应用区域</source>
        <translation>Убрать область применения</translation>
    </message>
</context>
<context>
    <name>MultiBatchInfoListWidget</name>
    <message>
        <source>批次名称</source>
        <translation>Имя партии</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>取消全选</source>
        <translation>Снять выделение</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Выбрать всё</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>无法删除。</source>
        <translation>Удалить невозможно.</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>是否删除当前选中批次的信息？</source>
        <translation>Удалить данные выбранной партии?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>MultiBatchOriginalValueWidget</name>
    <message>
        <source>原始值设置</source>
        <translation>Исходные значения</translation>
    </message>
    <message>
        <source>选择色度计</source>
        <translation>Колориметр</translation>
    </message>
    <message>
        <source>色度测量精度</source>
        <translation>Точность измерения цветности</translation>
    </message>
    <message>
        <source>LED</source>
        <translation>LED</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>红</source>
        <translation>Красн.</translation>
    </message>
    <message>
        <source>绿</source>
        <translation>Зелён.</translation>
    </message>
    <message>
        <source>蓝</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>颜色说明</source>
        <translation>Обозначения цветов</translation>
    </message>
    <message>
        <source>当前批次采样区域颜色</source>
        <translation>Эта партия: выборка</translation>
    </message>
    <message>
        <source>当前批次应用区域颜色</source>
        <translation>Эта партия: применение</translation>
    </message>
    <message>
        <source>当前批次已调节区域颜色</source>
        <translation>Эта партия: настроено</translation>
    </message>
    <message>
        <source>其他批次采样区域颜色</source>
        <translation>Другие: выборка</translation>
    </message>
    <message>
        <source>其他批次应用区域颜色</source>
        <translation>Другие: применение</translation>
    </message>
    <message>
        <source>其他批次已调节区域颜色</source>
        <translation>Другие: настроено</translation>
    </message>
    <message>
        <source>无色度计</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>其他色度计</source>
        <translation>Другой</translation>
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
        <translation>Назад</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>适应窗口</source>
        <translation>По размеру окна</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Выбрать всё</translation>
    </message>
    <message>
        <source>添加采样区域</source>
        <translation>+ Выборка</translation>
    </message>
    <message>
        <source>移除采样区域</source>
        <translation>− Выборка</translation>
    </message>
    <message>
        <source>添加应用区域</source>
        <translation>+ Применение</translation>
    </message>
    <message>
        <source>移除应用区域</source>
        <translation>− Применение</translation>
    </message>
    <message>
        <source>校正进行中</source>
        <translation>Идёт коррекция</translation>
    </message>
    <message>
        <source>接收卡</source>
        <translation>Приёмная карта</translation>
    </message>
    <message>
        <source>区域大小</source>
        <translation>Размер области</translation>
    </message>
    <message>
        <source>双击查看详情</source>
        <translation>Двойной щелчок — подробности</translation>
    </message>
</context>
<context>
    <name>OpacityControl</name>
    <message>
        <source>%1px,%2px</source>
        <translation>%1пикс.,%2пикс.</translation>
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
        <translation>Обновление параметров</translation>
    </message>
    <message>
        <source>制造商</source>
        <translation>Производитель</translation>
    </message>
    <message>
        <source>规格</source>
        <translation>Типоразмер</translation>
    </message>
    <message>
        <source>来自本地rcfgx文件</source>
        <translation>Из локального файла rcfgx</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>箱体文件</source>
        <translation>Файл кабинета</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>文件路径不能为空!</source>
        <translation>Путь к файлу не может быть пустым!</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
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
        <translation>Авто</translation>
    </message>
    <message>
        <source>低延迟模式</source>
        <translation>Низкая задержка</translation>
    </message>
</context>
<context>
    <name>PictureLoader</name>
    <message>
        <source>无法识别的图片格式。</source>
        <translation>Формат изображения не распознан.</translation>
    </message>
    <message>
        <source>无法读取图片尺寸。</source>
        <translation>Не удаётся прочитать размер изображения.</translation>
    </message>
    <message>
        <source>图片尺寸过大（%1 × %2）。</source>
        <translation>Изображение слишком велико (%1 × %2).</translation>
    </message>
    <message>
        <source>图片已损坏，无法读取。</source>
        <translation>Изображение повреждено и не читается.</translation>
    </message>
    <message>
        <source>无法打开图片文件。</source>
        <translation>Не удаётся открыть файл изображения.</translation>
    </message>
    <message>
        <source>图片文件过大。</source>
        <translation>Файл изображения слишком велик.</translation>
    </message>
</context>
<context>
    <name>PrestoreDataControl</name>
    <message>
        <source>正在处理其他预存画面操作，请稍候再试。</source>
        <translation>Выполняется другая операция с сохранённым изображением, повторите позже.</translation>
    </message>
    <message>
        <source>当前没有屏体数据，查看预存画面失败！</source>
        <translation>Нет данных экрана: не удалось просмотреть сохранённое изображение!</translation>
    </message>
    <message>
        <source>当前没有屏体数据，保存图片失败！</source>
        <translation>Нет данных экрана: не удалось сохранить изображение!</translation>
    </message>
    <message>
        <source>当前没有屏体数据，保存参数失败！</source>
        <translation>Нет данных экрана: не удалось сохранить параметры!</translation>
    </message>
    <message>
        <source>服务正在处理其他请求，请稍候再试。</source>
        <translation>Служба обрабатывает другие запросы, повторите позже.</translation>
    </message>
    <message>
        <source>查看预存画面失败！请重试！</source>
        <translation>Не удалось просмотреть сохранённое изображение! Повторите!</translation>
    </message>
    <message>
        <source>保存图片失败！请重试！</source>
        <translation>Не удалось сохранить изображение! Повторите!</translation>
    </message>
    <message>
        <source>保存图片成功！</source>
        <translation>Изображение сохранено!</translation>
    </message>
    <message>
        <source>发送开机时间失败！请重试！</source>
        <translation>Не удалось отправить время запуска! Повторите!</translation>
    </message>
    <message>
        <source>发送无信号画面模式失败！请重试！</source>
        <translation>Не удалось отправить режим изображения без сигнала! Повторите!</translation>
    </message>
    <message>
        <source>发送成功！</source>
        <translation>Отправлено!</translation>
    </message>
    <message>
        <source>保存到硬件失败！请重试！</source>
        <translation>Не удалось сохранить в устройство! Повторите!</translation>
    </message>
    <message>
        <source>保存到硬件成功！</source>
        <translation>Сохранено в устройство!</translation>
    </message>
</context>
<context>
    <name>PrestorePicDataWidget</name>
    <message>
        <source>显示</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>隐藏提示</source>
        <translation>скрыть подсказки</translation>
    </message>
    <message>
        <source>隐藏打屏窗口</source>
        <translation>скрыть окно вывода</translation>
    </message>
    <message>
        <source>[SHIFT+F1]:</source>
        <translation>[SHIFT+F1]:</translation>
    </message>
    <message>
        <source>[SHIFT+H]:</source>
        <translation>[SHIFT+H]:</translation>
    </message>
</context>
<context>
    <name>PrestorePictureSettingFrame</name>
    <message>
        <source>预存画面设置</source>
        <translation>Настройка сохранённого изображения</translation>
    </message>
    <message>
        <source>选择图片</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>浏览</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>效果设置</source>
        <translation>Эффект</translation>
    </message>
    <message>
        <source>全屏效果</source>
        <translation>Весь экран</translation>
    </message>
    <message>
        <source>单箱效果</source>
        <translation>По кабинету</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>平铺</source>
        <translation>Плитка</translation>
    </message>
    <message>
        <source>拉伸</source>
        <translation>Растянуть</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>По центру</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>功能设置</source>
        <translation>Настройка функций</translation>
    </message>
    <message>
        <source>开机画面</source>
        <translation>Заставка при запуске</translation>
    </message>
    <message>
        <source>画面时间：</source>
        <translation>Время показа:</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>с</translation>
    </message>
    <message>
        <source>网线断开</source>
        <translation>Обрыв сетевого кабеля</translation>
    </message>
    <message>
        <source>无DVI信号</source>
        <translation>Нет сигнала DVI</translation>
    </message>
    <message>
        <source>黑屏</source>
        <translation>Чёрный экран</translation>
    </message>
    <message>
        <source>上一帧</source>
        <translation>Последний кадр</translation>
    </message>
    <message>
        <source>预存画面</source>
        <translation>Сохранённое</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>当前未获取到硬件中的配屏数据，请配屏或执行重连操作.</source>
        <translation>Конфигурация экранов не прочитана из устройства; настройте экраны или переподключитесь.</translation>
    </message>
    <message>
        <source>选择预存画面图片路径不可为空，请选择图片！</source>
        <translation>Путь к сохранённому изображению не может быть пустым, выберите изображение!</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>选择预存画面图片无法加载，请重新选择！</source>
        <translation>Не удаётся загрузить выбранное изображение, выберите другое!</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>正在保存预存画面到硬件，请稍候。</source>
        <translation>Сохранение изображения в устройство, подождите.</translation>
    </message>
    <message>
        <source>正在保存参数，请稍候。</source>
        <translation>Сохранение параметров, подождите.</translation>
    </message>
    <message>
        <source>预存画面按输出口保存：这些输出口上的全部接收卡都会保存该画面，其中%1张接收卡不在当前显示屏中。是否继续？</source>
        <translation>Предварительно сохранённое изображение записывается по выходным портам: его сохранят все приёмные карты этих портов, из них %1 вне текущего экрана. Продолжить?</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>ProjectArchive</name>
    <message>
        <source>文件不存在或不是有效的压缩文件。</source>
        <translation>Файл не существует или не является допустимым архивом.</translation>
    </message>
    <message>
        <source>压缩文件是空的。</source>
        <translation>Архив пуст.</translation>
    </message>
    <message>
        <source>压缩文件中有指向目标文件夹以外的条目。</source>
        <translation>В архиве есть элементы, указывающие за пределы целевой папки.</translation>
    </message>
    <message>
        <source>压缩文件中有符号链接条目。</source>
        <translation>В архиве есть символические ссылки.</translation>
    </message>
    <message>
        <source>压缩文件中的条目过大。</source>
        <translation>Элемент архива слишком велик.</translation>
    </message>
    <message>
        <source>压缩文件中的条目过多。</source>
        <translation>В архиве слишком много элементов.</translation>
    </message>
    <message>
        <source>压缩文件已损坏。</source>
        <translation>Архив повреждён.</translation>
    </message>
    <message>
        <source>文件无法写入。</source>
        <translation>Не удаётся записать файл.</translation>
    </message>
    <message>
        <source>压缩文件中的条目 %1 过大：这类条目最多 %2 KB。</source>
        <translation>Элемент архива %1 слишком велик: для таких элементов максимум %2 КБ.</translation>
    </message>
</context>
<context>
    <name>ProjectToolWidget</name>
    <message>
        <source>新建</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Язык</translation>
    </message>
</context>
<context>
    <name>RGBCoefficientAdjustWidget</name>
    <message>
        <source>Red Brightness</source>
        <translation>Яркость красного</translation>
    </message>
    <message>
        <source>Green Component</source>
        <translation>Зелёная составл.</translation>
    </message>
    <message>
        <source>Blue Component</source>
        <translation>Синяя составл.</translation>
    </message>
    <message>
        <source>Red Component</source>
        <translation>Красная составл.</translation>
    </message>
    <message>
        <source>Green Brightness</source>
        <translation>Яркость зелёного</translation>
    </message>
    <message>
        <source>Blue Brightness</source>
        <translation>Яркость синего</translation>
    </message>
    <message>
        <source>Red Coefficent</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Green Coefficent</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Blue Coefficent</source>
        <translation>Синий</translation>
    </message>
</context>
<context>
    <name>RenameBatchItemDialog</name>
    <message>
        <source>批次重命名</source>
        <translation>Переименовать партию</translation>
    </message>
    <message>
        <source>重命名：</source>
        <translation>Новое имя:</translation>
    </message>
</context>
<context>
    <name>ScannerCardProtocolVersionInfo</name>
    <message>
        <source>版本</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Примечание</translation>
    </message>
</context>
<context>
    <name>SceneView</name>
    <message>
        <source>背视图</source>
        <translation>Вид сзади</translation>
    </message>
    <message>
        <source>当前屏幕已禁止编辑，不能连线。</source>
        <translation>Правка этого экрана запрещена; соединение невозможно.</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>自适应</source>
        <translation>По размеру</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Выбрать всё</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>组合</source>
        <translation>Сгруппировать</translation>
    </message>
    <message>
        <source>解组</source>
        <translation>Разгруппировать</translation>
    </message>
    <message>
        <source>对齐</source>
        <translation>Выровнять</translation>
    </message>
    <message>
        <source>旋转</source>
        <translation>Поворот</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>偏移</source>
        <translation>Смещение</translation>
    </message>
</context>
<context>
    <name>ScreenBrightnessAdjustDialog</name>
    <message>
        <source>亮度调节</source>
        <translation>Регулировка яркости</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>调节所有屏亮度：</source>
        <translation>Яркость всех экранов:</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>亮度发送失败，请检查设备连接！</source>
        <translation>Яркость не отправлена, проверьте подключение устройства!</translation>
    </message>
</context>
<context>
    <name>ScreenCanvasView</name>
    <message>
        <source>缩小</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>自适应</source>
        <translation>По размеру</translation>
    </message>
</context>
<context>
    <name>ScreenFileReader</name>
    <message>
        <source>箱体宽度</source>
        <translation>ширина кабинета</translation>
    </message>
    <message>
        <source>箱体高度</source>
        <translation>высота кабинета</translation>
    </message>
    <message>
        <source>箱体位置</source>
        <translation>положение кабинета</translation>
    </message>
    <message>
        <source>级联位置</source>
        <translation>позиция в каскаде</translation>
    </message>
    <message>
        <source>输出口</source>
        <translation>выход</translation>
    </message>
    <message>
        <source>设备序号</source>
        <translation>номер устройства</translation>
    </message>
    <message>
        <source>屏幕编号</source>
        <translation>номер экрана</translation>
    </message>
    <message>
        <source>%1的值“%2”不可能</source>
        <translation>недопустимое значение %1 «%2»</translation>
    </message>
    <message>
        <source>一个箱体含有两个&lt;%1&gt;元素</source>
        <translation>кабинет содержит два элемента &lt;%1&gt;</translation>
    </message>
    <message>
        <source>元素&lt;%1&gt;的嵌套比屏幕文件深</source>
        <translation>элемент &lt;%1&gt; вложен глубже, чем в файле экрана</translation>
    </message>
    <message>
        <source>第%1个箱体：输出口%2超出其设备</source>
        <translation>кабинет %1: выход %2 вне пределов своего устройства</translation>
    </message>
    <message>
        <source>第%1个箱体：输出口%3的级联位置%2被占用两次，级联会首尾相接</source>
        <translation>кабинет %1: позиция %2 в каскаде выхода %3 занята дважды, каскад замкнётся сам на себя</translation>
    </message>
    <message>
        <source>比任何屏幕文件都大（%1字节）</source>
        <translation>больше любого файла экрана (%1 байт)</translation>
    </message>
    <message>
        <source>不是格式正确的屏幕文件（第%1行）</source>
        <translation>неправильно сформированный файл экрана (строка %1)</translation>
    </message>
    <message>
        <source>根元素是&lt;%1&gt;，而不是&lt;%2&gt;</source>
        <translation>корневой элемент &lt;%1&gt;, а не &lt;%2&gt;</translation>
    </message>
    <message>
        <source>多于%1个箱体</source>
        <translation>более %1 кабинетов</translation>
    </message>
    <message>
        <source>屏幕没有编号</source>
        <translation>у экрана нет номера</translation>
    </message>
    <message>
        <source>无法打开%1</source>
        <translation>не удаётся открыть %1</translation>
    </message>
    <message>
        <source>%1比任何屏幕文件都大（%2字节）</source>
        <translation>%1 больше любого файла экрана (%2 байт)</translation>
    </message>
    <message>
        <source>%1比任何屏幕文件都大</source>
        <translation>%1 больше любого файла экрана</translation>
    </message>
    <message>
        <source>第%1个箱体：位置(%2, %3)不在画布上</source>
        <translation>кабинет %1: положение (%2, %3) вне холста</translation>
    </message>
</context>
<context>
    <name>ScreenScaleFrame</name>
    <message>
        <source>启用缩放</source>
        <translation>Включить масштабирование</translation>
    </message>
    <message>
        <source>自动全屏缩放</source>
        <translation>Авто на весь экран</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Пользовательский</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>输入截取</source>
        <translation>Захват входа</translation>
    </message>
    <message>
        <source>宽</source>
        <translation>Ш</translation>
    </message>
    <message>
        <source>高</source>
        <translation>В</translation>
    </message>
    <message>
        <source>输出窗口</source>
        <translation>Окно вывода</translation>
    </message>
</context>
<context>
    <name>ScreenScene</name>
    <message>
        <source>接收卡参数回读只支持单个箱体操作。</source>
        <translation>Параметры приёмной карты можно прочитать только для одного кабинета.</translation>
    </message>
    <message>
        <source>接收卡固件程序回读只支持单个箱体操作。</source>
        <translation>Прошивку приёмной карты можно прочитать только для одного кабинета.</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>旋转</source>
        <translation>Поворот</translation>
    </message>
    <message>
        <source>偏移</source>
        <translation>Смещение</translation>
    </message>
    <message>
        <source>箱体厂家或型号名称无效。</source>
        <translation>Недопустимый производитель или модель кабинета.</translation>
    </message>
    <message>
        <source>当前已经添加</source>
        <translation>Добавлено: </translation>
    </message>
    <message>
        <source>个箱体,</source>
        <translation> кабинетов; </translation>
    </message>
    <message>
        <source>单屏最多只能添加</source>
        <translation>на экран можно добавить не более </translation>
    </message>
    <message>
        <source>最后一次添加箱体操作撤销。</source>
        <translation>последнее добавление кабинетов отменено.</translation>
    </message>
    <message>
        <source>当前没有选中箱体或连线，不能断开连线</source>
        <translation>Не выбраны кабинеты или соединения; разъединять нечего</translation>
    </message>
    <message>
        <source>当前没有选中箱体或连线，不能反转连线</source>
        <translation>Не выбраны кабинеты или соединения; разворачивать нечего</translation>
    </message>
    <message>
        <source>反转连线只能操作连续箱体或单个连线。</source>
        <translation>Развернуть можно только последовательные кабинеты или одно соединение.</translation>
    </message>
    <message>
        <source>只选中一个箱体不能反转连线。</source>
        <translation>Нельзя развернуть соединение только одного выбранного кабинета.</translation>
    </message>
    <message>
        <source>屏幕文件无法加载：</source>
        <translation>Не удаётся загрузить файл экрана: </translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <source>画布 1:1</source>
        <translation>Холст 1:1</translation>
    </message>
    <message>
        <source>禁止编辑</source>
        <translation>Запретить правку</translation>
    </message>
    <message>
        <source>显示连线</source>
        <translation>Показать соединения</translation>
    </message>
    <message>
        <source>发送卡信息</source>
        <translation>Данные передающей карты</translation>
    </message>
    <message>
        <source>接收卡序号</source>
        <translation>№ приёмной карты</translation>
    </message>
    <message>
        <source>网口信息</source>
        <translation>Данные порта</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>界面收缩</source>
        <translation>Свернуть панели</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Выбрать всё</translation>
    </message>
    <message>
        <source>自适应</source>
        <translation>По размеру</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>剪切</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>组合</source>
        <translation>Сгруппировать</translation>
    </message>
    <message>
        <source>取消组合</source>
        <translation>Разгруппировать</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>删除连接</source>
        <translation>Удалить соединение</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>置顶</source>
        <translation>На передний план</translation>
    </message>
    <message>
        <source>置底</source>
        <translation>На задний план</translation>
    </message>
    <message>
        <source>更新参数</source>
        <translation>Обновить параметры</translation>
    </message>
    <message>
        <source>回读参数</source>
        <translation>Прочитать параметры</translation>
    </message>
    <message>
        <source>箱体信息</source>
        <translation>Данные кабинета</translation>
    </message>
    <message>
        <source>添加到组合</source>
        <translation>Добавить в группу</translation>
    </message>
    <message>
        <source>部分箱体超出当前分辨率，不进行连线。</source>
        <translation>Часть кабинетов выходит за текущее разрешение; они не соединяются.</translation>
    </message>
    <message>
        <source>部分箱体超出当前网口带载，不进行连线。</source>
        <translation>Часть кабинетов превышает нагрузку текущего порта; они не соединяются.</translation>
    </message>
    <message>
        <source>当前没有选中箱体，不能连线。</source>
        <translation>Кабинеты не выбраны; соединять нечего.</translation>
    </message>
    <message>
        <source>选择箱体太多，对齐操作最多能操作512个箱体。</source>
        <translation>Выбрано слишком много кабинетов: выравнивание возможно не более чем для 512.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>是否清空当前屏幕?</source>
        <translation>Очистить текущий экран?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>箱体规格不同，不能置换。</source>
        <translation>Кабинеты разного типоразмера, замена невозможна.</translation>
    </message>
    <message>
        <source>该组名已经存在，请重新输入！</source>
        <translation>Такое имя группы уже существует, введите другое!</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>SeamAdjustMainWidget</name>
    <message>
        <source>提示</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>本地包含屏体亮暗线数据文件，是否加载？</source>
        <translation>Найдены локальные файлы данных швов этого экрана. Загрузить?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>亮暗线调节数据保存成功。</source>
        <translation>Данные коррекции швов сохранены.</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>保存失败，请先固化亮暗线调节参数。</source>
        <translation>Ошибка сохранения. Сначала запишите в устройство параметры коррекции швов.</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>无亮暗线调节参数，保存失败。</source>
        <translation>Нет параметров коррекции швов; сохранение не выполнено.</translation>
    </message>
    <message>
        <source>亮暗线调节数据保存失败。</source>
        <translation>Не удалось сохранить данные коррекции швов.</translation>
    </message>
    <message>
        <source>调节数据未发送，是否继续关闭？</source>
        <translation>Данные настройки не отправлены. Всё равно закрыть?</translation>
    </message>
    <message>
        <source>发送数据未固化，是否继续关闭？</source>
        <translation>Отправленные данные не записаны в устройство. Всё равно закрыть?</translation>
    </message>
    <message>
        <source>固化数据未保存，是否继续关闭？</source>
        <translation>Записанные данные не сохранены. Всё равно закрыть?</translation>
    </message>
    <message>
        <source>发送数据未固化，固化至用户区还是工厂区？</source>
        <translation>Отправленные данные не записаны в устройство. Записать в польз. или заводскую область?</translation>
    </message>
    <message>
        <source>用户区</source>
        <translation>Польз. область</translation>
    </message>
    <message>
        <source>工厂区</source>
        <translation>Заводская область</translation>
    </message>
    <message>
        <source>关闭不固化</source>
        <translation>Закрыть без записи</translation>
    </message>
    <message>
        <source>正在恢复Gamma，请稍候。</source>
        <translation>Восстановление гаммы, подождите.</translation>
    </message>
    <message>
        <source>亮暗线调节</source>
        <translation>Коррекция швов</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Развернуть</translation>
    </message>
    <message>
        <source>向下还原</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>行列同时选</source>
        <translation>Строки и столбцы</translation>
    </message>
    <message>
        <source>列选</source>
        <translation>Столбцы</translation>
    </message>
    <message>
        <source>行选</source>
        <translation>Строки</translation>
    </message>
    <message>
        <source>单边选择</source>
        <translation>Одна сторона</translation>
    </message>
    <message>
        <source>双边选择</source>
        <translation>Две стороны</translation>
    </message>
    <message>
        <source>箱体模式</source>
        <translation>Режим кабинетов</translation>
    </message>
    <message>
        <source>灯板模式</source>
        <translation>Режим модулей</translation>
    </message>
    <message>
        <source>清除选中状态</source>
        <translation>Снять выделение</translation>
    </message>
    <message>
        <source>清除所有边缝效果</source>
        <translation>Стереть все швы</translation>
    </message>
    <message>
        <source>清除选中边缝效果</source>
        <translation>Стереть выбранные швы</translation>
    </message>
    <message>
        <source>键盘快捷键</source>
        <translation>Сочетания клавиш</translation>
    </message>
    <message>
        <source>隐藏/显示选择区</source>
        <translation>Скрыть/показать область выбора</translation>
    </message>
    <message>
        <source>显示打屏窗口</source>
        <translation>Показать окно тест. изображения</translation>
    </message>
    <message>
        <source>显示编号</source>
        <translation>Показать номера</translation>
    </message>
    <message>
        <source>选中显示虚线框</source>
        <translation>Выделять рамкой</translation>
    </message>
    <message>
        <source>屏显颜色</source>
        <translation>Цвет на экране</translation>
    </message>
    <message>
        <source>校正类型</source>
        <translation>Тип коррекции</translation>
    </message>
    <message>
        <source>关闭校正</source>
        <translation>Коррекция выкл.</translation>
    </message>
    <message>
        <source>色度校正</source>
        <translation>Цветность</translation>
    </message>
    <message>
        <source>亮度校正</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>屏显位置</source>
        <translation>Положение на экране</translation>
    </message>
    <message>
        <source>主显示</source>
        <translation>Основной дисплей</translation>
    </message>
    <message>
        <source>扩展显示</source>
        <translation>Расширенный дисплей</translation>
    </message>
    <message>
        <source>启用Gamma</source>
        <translation>Включить гамму</translation>
    </message>
    <message>
        <source>精度选择</source>
        <translation>Шаг</translation>
    </message>
    <message>
        <source>选中区域参数调节</source>
        <translation>Коэфф. выбранных швов</translation>
    </message>
    <message>
        <source>实时发送</source>
        <translation>Отправлять сразу</translation>
    </message>
    <message>
        <source>未处理</source>
        <translation>Не обработано</translation>
    </message>
    <message>
        <source>已选中</source>
        <translation>Выбрано</translation>
    </message>
    <message>
        <source>已调值</source>
        <translation>Настроено</translation>
    </message>
    <message>
        <source>调值并选中</source>
        <translation>Настроено и выбрано</translation>
    </message>
    <message>
        <source>固化至工厂区</source>
        <translation>В заводскую</translation>
    </message>
    <message>
        <source>加载工厂区</source>
        <translation>Загр. заводскую</translation>
    </message>
    <message>
        <source>加载用户区</source>
        <translation>Загр. польз.</translation>
    </message>
    <message>
        <source>关闭调节</source>
        <translation>Закрыть настройку</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>固化</source>
        <translation>Записать в устройство</translation>
    </message>
    <message>
        <source>固化至用户区</source>
        <translation>В польз.</translation>
    </message>
    <message>
        <source>正在初始化信息。</source>
        <translation>Инициализация, подождите.</translation>
    </message>
    <message>
        <source>初始化失败！</source>
        <translation>Ошибка инициализации!</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>屏幕</source>
        <translation>Экран </translation>
    </message>
    <message>
        <source>提示：没有可调节的边。</source>
        <translation>Подсказка: нет швов для настройки.</translation>
    </message>
    <message>
        <source>提示：正在发送，请稍候。</source>
        <translation>Подсказка: отправка, подождите.</translation>
    </message>
    <message>
        <source>提示：发送失败。</source>
        <translation>Подсказка: ошибка отправки.</translation>
    </message>
    <message>
        <source>提示：接收卡的边缝系数未知，请输入调节值。</source>
        <translation>Подсказка: коэффициенты швов приёмных карт неизвестны; введите значение.</translation>
    </message>
    <message>
        <source>提示：读取接收卡的边缝系数失败，请输入调节值。</source>
        <translation>Подсказка: не удалось прочитать коэффициенты швов приёмных карт; введите значение.</translation>
    </message>
    <message>
        <source>正在发送请稍候。</source>
        <translation>Отправка, подождите.</translation>
    </message>
    <message>
        <source>是否固化？</source>
        <translation>Записать в устройство?</translation>
    </message>
    <message>
        <source>正在固化请稍候。</source>
        <translation>Запись в устройство, подождите.</translation>
    </message>
    <message>
        <source>固化失败。</source>
        <translation>Ошибка записи в устройство.</translation>
    </message>
    <message>
        <source>固化失败：%1张接收卡未应答（%2）</source>
        <translation>Ошибка записи в устройство: нет ответа от %1 приёмных карт(ы) (%2)</translation>
    </message>
    <message>
        <source>是否固化至用户区？</source>
        <translation>Записать в пользовательскую область?</translation>
    </message>
    <message>
        <source>是否固化至工厂区？</source>
        <translation>Записать в заводскую область?</translation>
    </message>
    <message>
        <source>正在固化至工厂区，请稍候。</source>
        <translation>Запись в заводскую область, подождите.</translation>
    </message>
    <message>
        <source>固化至工厂区失败！</source>
        <translation>Ошибка записи в заводскую область!</translation>
    </message>
    <message>
        <source>固化至用户区成功！</source>
        <translation>Записано в пользовательскую область!</translation>
    </message>
    <message>
        <source>固化成功！</source>
        <translation>Записано в устройство!</translation>
    </message>
    <message>
        <source>固化至工厂区成功！</source>
        <translation>Записано в заводскую область!</translation>
    </message>
    <message>
        <source>加载工厂区失败！</source>
        <translation>Не удалось загрузить заводскую область!</translation>
    </message>
    <message>
        <source>正在加载工厂区，请稍候。</source>
        <translation>Загрузка заводской области, подождите.</translation>
    </message>
    <message>
        <source>加载用户区失败！</source>
        <translation>Не удалось загрузить пользовательскую область!</translation>
    </message>
    <message>
        <source>正在加载用户区，请稍候。</source>
        <translation>Загрузка пользовательской области, подождите.</translation>
    </message>
    <message>
        <source>加载工厂区成功！</source>
        <translation>Заводская область загружена!</translation>
    </message>
    <message>
        <source>加载用户区成功！</source>
        <translation>Пользовательская область загружена!</translation>
    </message>
    <message>
        <source>正在关闭调节，请稍候。</source>
        <translation>Закрытие настройки, подождите.</translation>
    </message>
    <message>
        <source>关闭调节失败！</source>
        <translation>Не удалось закрыть настройку!</translation>
    </message>
    <message>
        <source>切换校正类型失败！</source>
        <translation>Не удалось переключить тип коррекции!</translation>
    </message>
    <message>
        <source>提示：再次点击</source>
        <translation>Подсказка: нажмите </translation>
    </message>
    <message>
        <source>清除选中边缝效果。</source>
        <translation> ещё раз, чтобы стереть выбранные швы.</translation>
    </message>
    <message>
        <source>是否清除选中边缝效果？</source>
        <translation>Стереть коррекцию выбранных швов?</translation>
    </message>
    <message>
        <source>提示：正在清除选中边缝效果，请稍候。</source>
        <translation>Подсказка: стирание коррекции выбранных швов, подождите.</translation>
    </message>
    <message>
        <source>提示：清除选中边缝效果失败。</source>
        <translation>Подсказка: не удалось стереть коррекцию выбранных швов.</translation>
    </message>
    <message>
        <source>清除所有边缝效果。</source>
        <translation> ещё раз, чтобы стереть все швы.</translation>
    </message>
    <message>
        <source>是否清除所有边缝效果？</source>
        <translation>Стереть коррекцию всех швов?</translation>
    </message>
    <message>
        <source>提示：清除所有边缝效果失败。</source>
        <translation>Подсказка: не удалось стереть коррекцию всех швов.</translation>
    </message>
    <message>
        <source>提示：清除所有边缝效果失败！</source>
        <translation>Подсказка: не удалось стереть коррекцию всех швов!</translation>
    </message>
    <message>
        <source>提示：清除选中边缝效果失败！</source>
        <translation>Подсказка: не удалось стереть коррекцию выбранных швов!</translation>
    </message>
    <message>
        <source>本地屏体亮暗线数据文件有误，未加载：</source>
        <translation>Локальный файл швов экрана повреждён и не загружен: </translation>
    </message>
</context>
<context>
    <name>SeamAdjustRestoreDialog</name>
    <message>
        <source>恢复亮暗线</source>
        <translation>Восстановление швов</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>亮暗线调节文件</source>
        <translation>Файл швов</translation>
    </message>
    <message>
        <source>显示屏</source>
        <translation>Экран</translation>
    </message>
    <message>
        <source>文件中的设备</source>
        <translation>Устройства в файле</translation>
    </message>
    <message>
        <source>在线的设备</source>
        <translation>Онлайн-устройства</translation>
    </message>
    <message>
        <source>提示:文件中的设备和当前显示屏中的设备不一致，需要设备匹配后进行还原</source>
        <translation>Примечание: устройства в файле отличаются от устройств экрана; перед восстановлением сопоставьте устройства</translation>
    </message>
    <message>
        <source>还原</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>请选择正确的亮暗线调节文件.</source>
        <translation>Выберите правильный файл коррекции швов.</translation>
    </message>
    <message>
        <source>文件中的箱体记录不完整。</source>
        <translation>Запись кабинета в файле неполна.</translation>
    </message>
    <message>
        <source>请先进行撤销操作.</source>
        <translation>Сначала выполните отмену.</translation>
    </message>
    <message>
        <source>请先为文件中的每台设备选择在线的设备.</source>
        <translation>Сначала выберите онлайн-устройство для каждого устройства из файла.</translation>
    </message>
    <message>
        <source>正在还原亮暗线，请稍候。</source>
        <translation>Восстановление коррекции швов, подождите.</translation>
    </message>
    <message>
        <source>请先进行还原操作.</source>
        <translation>Сначала выполните восстановление.</translation>
    </message>
    <message>
        <source>正在撤销亮暗线，请稍候。</source>
        <translation>Отмена коррекции швов, подождите.</translation>
    </message>
    <message>
        <source>撤销亮暗线失败.</source>
        <translation>Не удалось отменить коррекцию швов.</translation>
    </message>
    <message>
        <source>还原亮暗线失败.</source>
        <translation>Не удалось восстановить коррекцию швов.</translation>
    </message>
    <message>
        <source>撤销亮暗线成功.</source>
        <translation>Коррекция швов отменена.</translation>
    </message>
    <message>
        <source>还原亮暗线成功.</source>
        <translation>Коррекция швов восстановлена.</translation>
    </message>
    <message>
        <source>文件中的箱体 %1 不在该屏上。</source>
        <translation>Кабинет %1 из файла не входит в этот экран.</translation>
    </message>
    <message>
        <source>文件中的箱体 %1：%2</source>
        <translation>Кабинет %1 из файла: %2</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>Неизвестно</translation>
    </message>
</context>
<context>
    <name>SeamAdjustSession</name>
    <message>
        <source>调节分区 %1 的箱体 %2 不在该屏上。</source>
        <translation>Кабинет %2 зоны настройки %1 не входит в этот экран.</translation>
    </message>
    <message>
        <source>箱体 %1 不在该屏上。</source>
        <translation>Кабинет %1 не входит в этот экран.</translation>
    </message>
</context>
<context>
    <name>SeamDataSerializer</name>
    <message>
        <source>不是边缝数据文件。</source>
        <translation>Это не файл данных швов.</translation>
    </message>
    <message>
        <source>边缝数据文件的版本 %1 不受支持。</source>
        <translation>Версия файла данных швов %1 не поддерживается.</translation>
    </message>
    <message>
        <source>边缝数据文件不完整。</source>
        <translation>Файл данных швов неполон.</translation>
    </message>
    <message>
        <source>边缝数据文件中的名称无效。</source>
        <translation>Недопустимое имя в файле данных швов.</translation>
    </message>
    <message>
        <source>边缝数据文件末尾有多余的数据。</source>
        <translation>В конце файла данных швов есть лишние данные.</translation>
    </message>
    <message>
        <source>边缝数据文件不存在：%1</source>
        <translation>Файл данных швов не существует: %1</translation>
    </message>
    <message>
        <source>无法打开边缝数据文件：%1</source>
        <translation>Не удаётся открыть файл данных швов: %1</translation>
    </message>
    <message>
        <source>边缝数据文件过大。</source>
        <translation>Файл данных швов слишком велик.</translation>
    </message>
    <message>
        <source>无法写入边缝数据文件：%1</source>
        <translation>Не удаётся записать файл данных швов: %1</translation>
    </message>
    <message>
        <source>调节分区 %1：%2</source>
        <translation>Зона настройки %1: %2</translation>
    </message>
    <message>
        <source>调节系数 %1 超出范围：换算后的系数须为 %2 至 %3。</source>
        <translation>Коэффициент коррекции %1 вне диапазона: пересчитанный коэффициент должен быть от %2 до %3.</translation>
    </message>
    <message>
        <source>调节区域 %1 的大小无效。</source>
        <translation>Корректируемая область %1 имеет недопустимый размер.</translation>
    </message>
    <message>
        <source>调节区域 %1 超出接收卡的范围。</source>
        <translation>Корректируемая область %1 выходит за пределы приёмной карты.</translation>
    </message>
    <message>
        <source>调节区域 %1 超出箱体 (%2 × %3)。</source>
        <translation>Корректируемая область %1 выходит за пределы кабинета (%2 × %3).</translation>
    </message>
    <message>
        <source>边缝类型 %1 无效。</source>
        <translation>Тип шва %1 недопустим.</translation>
    </message>
    <message>
        <source>调节分区 %1 的大小无效。</source>
        <translation>Зона настройки %1 имеет недопустимый размер.</translation>
    </message>
    <message>
        <source>调节分区 %1 超出箱体 (%2 × %3)。</source>
        <translation>Зона настройки %1 выходит за пределы кабинета (%2 × %3).</translation>
    </message>
    <message>
        <source>文件中没有边缝数据。</source>
        <translation>Файл не содержит данных о швах.</translation>
    </message>
</context>
<context>
    <name>SeamDataWidget</name>
    <message>
        <source>显示</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>隐藏提示</source>
        <translation>скрыть подсказки</translation>
    </message>
    <message>
        <source>扩屏模式</source>
        <translation>расширенный режим</translation>
    </message>
    <message>
        <source>复制模式</source>
        <translation>режим копирования</translation>
    </message>
    <message>
        <source>隐藏打屏窗口</source>
        <translation>скрыть окно вывода</translation>
    </message>
    <message>
        <source>[SHIFT+F1]:</source>
        <translation>[SHIFT+F1]:</translation>
    </message>
    <message>
        <source>[SHIFT+E]:</source>
        <translation>[SHIFT+E]:</translation>
    </message>
    <message>
        <source>[SHIFT+H]:</source>
        <translation>[SHIFT+H]:</translation>
    </message>
</context>
<context>
    <name>SeamDetailFrame</name>
    <message>
        <source>灯点详情</source>
        <translation>Сведения о светодиодах</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Все</translation>
    </message>
</context>
<context>
    <name>SeamRectZoneLineItem</name>
    <message>
        <source>提示</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>是否应用到所有箱体的边？</source>
        <translation>Применить к краям всех кабинетов?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>SeamRectZoneViewWidget</name>
    <message>
        <source>设备已变更，请重新连接，重新连接请单击此处，取消请关闭。</source>
        <translation>Устройства изменились. Щёлкните здесь для переподключения или закройте для отмены.</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>自适应</source>
        <translation>По размеру</translation>
    </message>
</context>
<context>
    <name>SeamShortCutKeyDialog</name>
    <message>
        <source>快捷键设置</source>
        <translation>Сочетания клавиш</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>模式选择</source>
        <translation>Выбор режима</translation>
    </message>
    <message>
        <source>边缝选择(↑/↓/←/→)</source>
        <translation>Выбор шва (↑/↓/←/→)</translation>
    </message>
    <message>
        <source>边缝调节</source>
        <translation>Настройка шва</translation>
    </message>
    <message>
        <source>清除选中边缝效果</source>
        <translation>Стереть выбранные швы</translation>
    </message>
    <message>
        <source>清除所有边缝效果</source>
        <translation>Стереть все швы</translation>
    </message>
    <message>
        <source>命令</source>
        <translation>Команда</translation>
    </message>
    <message>
        <source>快捷键</source>
        <translation>Сочетание</translation>
    </message>
    <message>
        <source>恢复默认值</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>模式选择快捷键不可为空！</source>
        <translation>Сочетание для выбора режима не может быть пустым!</translation>
    </message>
    <message>
        <source>模式选择快捷键设置无效！</source>
        <translation>Недопустимое сочетание для выбора режима!</translation>
    </message>
    <message>
        <source>模式选择快捷键设置重复！</source>
        <translation>Сочетание для выбора режима повторяется!</translation>
    </message>
    <message>
        <source>边缝选择快捷键不可为空！</source>
        <translation>Сочетания для выбора шва не могут быть пустыми!</translation>
    </message>
    <message>
        <source>边缝选择快捷键设置无效！</source>
        <translation>Недопустимые сочетания для выбора шва!</translation>
    </message>
    <message>
        <source>边缝选择快捷键设置重复！</source>
        <translation>Сочетания для выбора шва повторяются!</translation>
    </message>
    <message>
        <source>边缝调节快捷键不可为空！</source>
        <translation>Сочетание для настройки шва не может быть пустым!</translation>
    </message>
    <message>
        <source>边缝调节快捷键设置无效！</source>
        <translation>Недопустимое сочетание для настройки шва!</translation>
    </message>
    <message>
        <source>边缝调节快捷键设置重复！</source>
        <translation>Сочетание для настройки шва повторяется!</translation>
    </message>
    <message>
        <source>清除选中边缝效果快捷键不可为空！</source>
        <translation>Сочетание для стирания выбранных швов не может быть пустым!</translation>
    </message>
    <message>
        <source>清除选中边缝效果快捷键设置无效！</source>
        <translation>Недопустимое сочетание для стирания выбранных швов!</translation>
    </message>
    <message>
        <source>清除选中边缝效果快捷键设置重复！</source>
        <translation>Сочетание для стирания выбранных швов повторяется!</translation>
    </message>
    <message>
        <source>清除所有边缝效果快捷键不可为空！</source>
        <translation>Сочетание для стирания всех швов не может быть пустым!</translation>
    </message>
    <message>
        <source>清除所有边缝效果快捷键设置无效！</source>
        <translation>Недопустимое сочетание для стирания всех швов!</translation>
    </message>
    <message>
        <source>清除所有边缝效果快捷键设置重复！</source>
        <translation>Сочетание для стирания всех швов повторяется!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Подсказка</translation>
    </message>
</context>
<context>
    <name>SeamWindowJob</name>
    <message>
        <source>提示</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>显示屏已变更，是否关闭当前调节界面？</source>
        <translation>Экран изменился. Закрыть окно настройки?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>通讯服务恢复后，%1张接收卡未能恢复原Gamma表，仍为亮暗线调节时的Gamma（%2）</source>
        <translation>Служба связи восстановлена, но приёмные карты (%1) не получили обратно свою таблицу гаммы и сохраняют гамму настройки швов (%2)</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>SelectSourceFrame</name>
    <message>
        <source>自动切换</source>
        <translation>Автопереключение</translation>
    </message>
    <message>
        <source>视频源</source>
        <translation>Источник видео</translation>
    </message>
    <message>
        <source>音频源</source>
        <translation>Источник звука</translation>
    </message>
    <message>
        <source>当前源</source>
        <translation>Текущий источник</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Дополнительно</translation>
    </message>
</context>
<context>
    <name>SpliteCabinetFrame</name>
    <message>
        <source>关闭</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>区域拆分</source>
        <translation>Разбиение областей</translation>
    </message>
    <message>
        <source>行</source>
        <translation>Строки</translation>
    </message>
    <message>
        <source>列</source>
        <translation>Столбцы</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>Tessmate::MultiBatchUtils::MultiBatchScreenPreviewerWidget</name>
    <message>
        <source>显示</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>隐藏提示</source>
        <translation>скрыть подсказки</translation>
    </message>
    <message>
        <source>扩屏模式</source>
        <translation>Расширенный режим</translation>
    </message>
    <message>
        <source>复制模式</source>
        <translation>режим копирования</translation>
    </message>
    <message>
        <source>隐藏打屏窗口</source>
        <translation>скрыть окно вывода</translation>
    </message>
    <message>
        <source>[SHIFT+F1]:</source>
        <translation>[SHIFT+F1]:</translation>
    </message>
    <message>
        <source>[SHIFT+E]:</source>
        <translation>[SHIFT+E]:</translation>
    </message>
    <message>
        <source>[SHIFT+H]:</source>
        <translation>[SHIFT+H]:</translation>
    </message>
</context>
<context>
    <name>TessmateSpace::EdgelessDialog</name>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>TestScreenDialog</name>
    <message>
        <source>关闭</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>屏显颜色</source>
        <translation>Цвет на экране</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Яркость</translation>
    </message>
</context>
<context>
    <name>ToolMenuWidget</name>
    <message>
        <source>计算器</source>
        <translation>Калькулятор</translation>
    </message>
    <message>
        <source>测试工具</source>
        <translation>Тестовая утилита</translation>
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
        <translation>Яркость красного</translation>
    </message>
    <message>
        <source>Green Brightness</source>
        <translation>Яркость зелёного</translation>
    </message>
    <message>
        <source>Blue Brightness</source>
        <translation>Яркость синего</translation>
    </message>
</context>
<context>
    <name>connectNetPortPublic</name>
    <message>
        <source>Port Name: </source>
        <translation>Имя порта: </translation>
    </message>
    <message>
        <source>Device ID: </source>
        <translation>ID устройства: </translation>
    </message>
    <message>
        <source>BackUp PortID: </source>
        <translation>ID резервного порта: </translation>
    </message>
</context>
<context>
    <name>helpAbout</name>
    <message>
        <source>欢迎使用Tessmate</source>
        <translation>Добро пожаловать в Tessmate </translation>
    </message>
    <message>
        <source>，如果您在使用过程中遇到什么问题或有什么意见，请您及时反馈给我们，我们会在第一时间给您答复。</source>
        <translation>. Если при работе у вас возникнут проблемы или предложения, сообщите нам — мы ответим как можно скорее.</translation>
    </message>
    <message>
        <source>技术支持邮件：%1。</source>
        <translation>Эл. почта техподдержки: %1.</translation>
    </message>
    <message>
        <source>查看许可协议</source>
        <translation>Лицензионное соглашение</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>О программе</translation>
    </message>
</context>
<context>
    <name>monitorhub::CabinetMonitorWidget</name>
    <message>
        <source>返回</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>接收卡状态</source>
        <translation>Состояние приёмной карты</translation>
    </message>
    <message>
        <source>监控卡状态</source>
        <translation>Состояние карты мониторинга</translation>
    </message>
    <message>
        <source>接收卡冗余生效</source>
        <translation>Дублирование приёмной карты активно</translation>
    </message>
    <message>
        <source>接收卡正常</source>
        <translation>Приёмная карта в норме</translation>
    </message>
    <message>
        <source>监控卡正常</source>
        <translation>Карта мониторинга в норме</translation>
    </message>
    <message>
        <source>监控卡异常</source>
        <translation>Сбой карты мониторинга</translation>
    </message>
</context>
<context>
    <name>monitorhub::CabinetsItemToolTipWidget</name>
    <message>
        <source>双击查看详情</source>
        <translation>Двойной щелчок — подробности</translation>
    </message>
    <message>
        <source>连接：</source>
        <translation>Соединение:</translation>
    </message>
    <message>
        <source>温度：</source>
        <translation>Температура:</translation>
    </message>
    <message>
        <source>湿度：</source>
        <translation>Влажность:</translation>
    </message>
    <message>
        <source>电压：</source>
        <translation>Напряжение:</translation>
    </message>
    <message>
        <source>风扇：</source>
        <translation>Вентилятор:</translation>
    </message>
    <message>
        <source>电源：</source>
        <translation>Блок питания:</translation>
    </message>
    <message>
        <source>箱门：</source>
        <translation>Дверца кабинета:</translation>
    </message>
    <message>
        <source>烟雾：</source>
        <translation>Дым:</translation>
    </message>
    <message>
        <source>排线: </source>
        <translation>Шлейф: </translation>
    </message>
</context>
<context>
    <name>monitorhub::CardConfigDialog</name>
    <message>
        <source>风扇配置</source>
        <translation>Настройка вентиляторов</translation>
    </message>
    <message>
        <source>电源配置</source>
        <translation>Настройка питания</translation>
    </message>
    <message>
        <source>监控卡配置</source>
        <translation>Настройка карты мониторинга</translation>
    </message>
</context>
<context>
    <name>monitorhub::DataSourceConfigDialog</name>
    <message>
        <source>温度配置</source>
        <translation>Настройка температуры</translation>
    </message>
    <message>
        <source>湿度配置</source>
        <translation>Настройка влажности</translation>
    </message>
    <message>
        <source>电压配置</source>
        <translation>Настройка напряжения</translation>
    </message>
    <message>
        <source>接收卡温度</source>
        <translation>Температура приёмной карты</translation>
    </message>
    <message>
        <source>灯板温度</source>
        <translation>Температура модуля</translation>
    </message>
    <message>
        <source>HUB温度</source>
        <translation>Температура HUB</translation>
    </message>
    <message>
        <source>平均值</source>
        <translation>Среднее</translation>
    </message>
    <message>
        <source>监控卡湿度</source>
        <translation>Влажность карты мониторинга</translation>
    </message>
    <message>
        <source>灯板湿度</source>
        <translation>Влажность модуля</translation>
    </message>
    <message>
        <source>HUB湿度</source>
        <translation>Влажность HUB</translation>
    </message>
    <message>
        <source>接收卡电压</source>
        <translation>Напряжение приёмной карты</translation>
    </message>
    <message>
        <source>监控卡电压</source>
        <translation>Напряжение карты мониторинга</translation>
    </message>
    <message>
        <source>灯板电压</source>
        <translation>Напряжение модуля</translation>
    </message>
    <message>
        <source>HUB电压</source>
        <translation>Напряжение HUB</translation>
    </message>
</context>
<context>
    <name>monitorhub::DeviceMonitorInfoWidget</name>
    <message>
        <source>冗余生效</source>
        <translation>Дублирование активно</translation>
    </message>
    <message>
        <source>信号源无信号</source>
        <translation>Нет сигнала источника</translation>
    </message>
    <message>
        <source>单击查看详情</source>
        <translation>Щёлкните для подробностей</translation>
    </message>
</context>
<context>
    <name>monitorhub::DeviceMonitorWidget</name>
    <message>
        <source>返回</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>热备份</source>
        <translation>Горячее резервирование</translation>
    </message>
    <message>
        <source>输入源</source>
        <translation>Источник входа</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Обновить</translation>
    </message>
</context>
<context>
    <name>monitorhub::DeviceWidget</name>
    <message>
        <source>设为主设备</source>
        <translation>Сделать основным</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>Н/Д</translation>
    </message>
</context>
<context>
    <name>monitorhub::ErrorRateCheck</name>
    <message>
        <source>刷新次数:</source>
        <translation>Обновлений:</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>正在刷新误码率信息...</source>
        <translation>Обновление данных о частоте ошибок...</translation>
    </message>
    <message>
        <source>误码率信息刷新失败！</source>
        <translation>Не удалось обновить данные о частоте ошибок!</translation>
    </message>
    <message>
        <source>误码率信息刷新成功！</source>
        <translation>Данные о частоте ошибок обновлены!</translation>
    </message>
    <message>
        <source>故障</source>
        <translation>Неисправность</translation>
    </message>
</context>
<context>
    <name>monitorhub::FanConfigCenterContentWidget</name>
    <message>
        <source>风扇个数</source>
        <translation>Вентиляторов</translation>
    </message>
    <message>
        <source>脉冲个数</source>
        <translation>Импульсов</translation>
    </message>
    <message>
        <source>个/转</source>
        <translation>/ об.</translation>
    </message>
    <message>
        <source>请选中需要设置的接收卡！</source>
        <translation>Выберите приёмные карты для настройки!</translation>
    </message>
</context>
<context>
    <name>monitorhub::LampPanelMonitorWidget</name>
    <message>
        <source>灯板检测</source>
        <translation>Проверка модулей</translation>
    </message>
</context>
<context>
    <name>monitorhub::LineChartWidget</name>
    <message>
        <source>误码率统计</source>
        <translation>Статистика ошибок</translation>
    </message>
    <message>
        <source>次数</source>
        <translation>Замеры</translation>
    </message>
    <message>
        <source>误码率(个/秒)</source>
        <translation>Ошибки (в секунду)</translation>
    </message>
</context>
<context>
    <name>monitorhub::MonitorChannelPanel</name>
    <message>
        <source>第一路</source>
        <translation>Канал 1</translation>
    </message>
    <message>
        <source>第二路</source>
        <translation>Канал 2</translation>
    </message>
    <message>
        <source>第三路</source>
        <translation>Канал 3</translation>
    </message>
    <message>
        <source>第四路</source>
        <translation>Канал 4</translation>
    </message>
    <message>
        <source>第五路</source>
        <translation>Канал 5</translation>
    </message>
    <message>
        <source>第六路</source>
        <translation>Канал 6</translation>
    </message>
    <message>
        <source>第七路</source>
        <translation>Канал 7</translation>
    </message>
    <message>
        <source>第八路</source>
        <translation>Канал 8</translation>
    </message>
    <message>
        <source>第九路</source>
        <translation>Канал 9</translation>
    </message>
    <message>
        <source>第十路</source>
        <translation>Канал 10</translation>
    </message>
    <message>
        <source>第十一路</source>
        <translation>Канал 11</translation>
    </message>
    <message>
        <source>第十二路</source>
        <translation>Канал 12</translation>
    </message>
    <message>
        <source>第十三路</source>
        <translation>Канал 13</translation>
    </message>
    <message>
        <source>第十四路</source>
        <translation>Канал 14</translation>
    </message>
    <message>
        <source>第十五路</source>
        <translation>Канал 15</translation>
    </message>
    <message>
        <source>第十六路</source>
        <translation>Канал 16</translation>
    </message>
    <message>
        <source>风扇监控</source>
        <translation>Мониторинг вентиляторов</translation>
    </message>
    <message>
        <source>电源监控</source>
        <translation>Мониторинг питания</translation>
    </message>
    <message>
        <source>接收卡电源监控</source>
        <translation>Мониторинг питания приёмной карты</translation>
    </message>
    <message>
        <source>%1 转/分</source>
        <translation>%1 об/мин</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>Н/Д</translation>
    </message>
    <message>
        <source>%1V</source>
        <translation>%1 В</translation>
    </message>
</context>
<context>
    <name>monitorhub::MonitorConfigCenterContentWidget</name>
    <message>
        <source>连接监控卡</source>
        <translation>Карта мониторинга подключена</translation>
    </message>
    <message>
        <source>请选中需要设置的接收卡！</source>
        <translation>Выберите приёмные карты для настройки!</translation>
    </message>
</context>
<context>
    <name>monitorhub::MonitorConfigWidget</name>
    <message>
        <source>温度</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>湿度</source>
        <translation>Влажность</translation>
    </message>
    <message>
        <source>电压</source>
        <translation>Напряжение</translation>
    </message>
    <message>
        <source>风扇</source>
        <translation>Вентилятор</translation>
    </message>
    <message>
        <source>电源</source>
        <translation>Блок питания</translation>
    </message>
    <message>
        <source>误码率</source>
        <translation>Частота ошибок</translation>
    </message>
    <message>
        <source>箱门</source>
        <translation>Дверца кабинета</translation>
    </message>
    <message>
        <source>烟雾</source>
        <translation>Дым</translation>
    </message>
    <message>
        <source>排线</source>
        <translation>Шлейф</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>阈值</source>
        <translation>Порог</translation>
    </message>
    <message>
        <source>故障检测</source>
        <translation>Обнаружение неисправностей</translation>
    </message>
    <message>
        <source>配置</source>
        <translation>Настроить</translation>
    </message>
    <message>
        <source>个</source>
        <translation>ошибок</translation>
    </message>
    <message>
        <source>基本信息</source>
        <translation>Основные сведения</translation>
    </message>
    <message>
        <source>自动刷新</source>
        <translation>Автообновление</translation>
    </message>
    <message>
        <source>刷新周期:</source>
        <translation>Период обновления:</translation>
    </message>
    <message>
        <source>重试次数:</source>
        <translation>Число повторов:</translation>
    </message>
    <message>
        <source>设备配置</source>
        <translation>Настройка устройства</translation>
    </message>
    <message>
        <source>冗余状态</source>
        <translation>Состояние дублирования</translation>
    </message>
    <message>
        <source>信号源状态</source>
        <translation>Состояние источника сигнала</translation>
    </message>
    <message>
        <source>显示屏配置</source>
        <translation>Настройка экрана</translation>
    </message>
    <message>
        <source>监控卡状态</source>
        <translation>Состояние карт мониторинга</translation>
    </message>
    <message>
        <source>HUB状态</source>
        <translation>Состояние HUB</translation>
    </message>
    <message>
        <source>灯板状态</source>
        <translation>Состояние модулей</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>%1 转/分</source>
        <translation>%1 об/мин</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>с</translation>
    </message>
    <message>
        <source>%1 V</source>
        <translation>%1 В</translation>
    </message>
</context>
<context>
    <name>monitorhub::MonitorContentDataItemWidget</name>
    <message>
        <source>系统默认配置</source>
        <translation>Системные по умолчанию</translation>
    </message>
</context>
<context>
    <name>monitorhub::MonitorDevSourceCfg</name>
    <message>
        <source>输入源配置</source>
        <translation>Настройка источника входа</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Устройство</translation>
    </message>
    <message>
        <source>通信口</source>
        <translation>Порт связи</translation>
    </message>
    <message>
        <source>信号源</source>
        <translation>Источник сигнала </translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>信号源选择错误！</source>
        <translation>выбран неверно!</translation>
    </message>
</context>
<context>
    <name>monitorhub::PowerConfigCenterContentWidget</name>
    <message>
        <source>未知</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>接收卡电源</source>
        <translation>Питание приёмной карты</translation>
    </message>
    <message>
        <source>监控卡电源</source>
        <translation>Питание карты мониторинга</translation>
    </message>
    <message>
        <source>电源路数</source>
        <translation>Каналов питания</translation>
    </message>
    <message>
        <source>请选中需要设置的接收卡！</source>
        <translation>Выберите приёмные карты для настройки!</translation>
    </message>
</context>
<context>
    <name>monitorhub::RealTimeMonitor</name>
    <message>
        <source>实时监控刷新失败!</source>
        <translation>Не удалось обновить мониторинг в реальном времени!</translation>
    </message>
    <message>
        <source>&lt;a style=&apos;color: rgb(245,154,69);font: SimSun Arial;&apos; href=&quot;请点击“刷新”获取监控数据&quot;&gt;请点击“刷新”获取监控数据</source>
        <translation>&lt;a style=&apos;color: rgb(245,154,69);font: SimSun Arial;&apos; href=&quot;请点击“刷新”获取监控数据&quot;&gt;Нажмите «Обновить» для получения данных мониторинга</translation>
    </message>
    <message>
        <source>正在刷新实时监控...</source>
        <translation>Обновление мониторинга в реальном времени...</translation>
    </message>
    <message>
        <source>实时监控刷新成功!</source>
        <translation>Мониторинг в реальном времени обновлён!</translation>
    </message>
</context>
<context>
    <name>monitorhub::ScreenBoxSelecte</name>
    <message>
        <source>全选</source>
        <translation>Выбрать всё</translation>
    </message>
</context>
<context>
    <name>monitorhub::ScreenMonitorWidget</name>
    <message>
        <source>告警</source>
        <translation>Тревога</translation>
    </message>
    <message>
        <source>故障</source>
        <translation>Неисправность</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>Открыто</translation>
    </message>
    <message>
        <source>连接状态统计</source>
        <translation>Соединения</translation>
    </message>
    <message>
        <source>温度状态统计</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>湿度状态统计</source>
        <translation>Влажность</translation>
    </message>
    <message>
        <source>电压状态统计</source>
        <translation>Напряжение</translation>
    </message>
    <message>
        <source>风扇状态统计</source>
        <translation>Вентиляторы</translation>
    </message>
    <message>
        <source>电源状态统计</source>
        <translation>Блоки питания</translation>
    </message>
    <message>
        <source>箱门状态统计</source>
        <translation>Дверцы кабинетов</translation>
    </message>
    <message>
        <source>烟雾状态统计</source>
        <translation>Дым</translation>
    </message>
    <message>
        <source>排线状态统计</source>
        <translation>Шлейфы</translation>
    </message>
</context>
<context>
    <name>monitorhub::ScrollWidgetContent</name>
    <message>
        <source>接收卡温度</source>
        <translation>Приёмная карта</translation>
    </message>
    <message>
        <source>Hub温度</source>
        <translation>Карта HUB</translation>
    </message>
    <message>
        <source>平均数温度</source>
        <translation>Среднее</translation>
    </message>
    <message>
        <source>灯板温度</source>
        <translation>Модуль</translation>
    </message>
    <message>
        <source>Hub湿度</source>
        <translation>Карта HUB</translation>
    </message>
    <message>
        <source>监控卡湿度</source>
        <translation>Карта мониторинга</translation>
    </message>
    <message>
        <source>平均数湿度</source>
        <translation>Среднее</translation>
    </message>
    <message>
        <source>灯板湿度</source>
        <translation>Модуль</translation>
    </message>
    <message>
        <source>接收卡电压</source>
        <translation>Приёмная карта</translation>
    </message>
    <message>
        <source>监控卡电压</source>
        <translation>Карта мониторинга</translation>
    </message>
    <message>
        <source>灯板电压</source>
        <translation>Модуль</translation>
    </message>
    <message>
        <source>正常</source>
        <translation>Норма</translation>
    </message>
    <message>
        <source>告警</source>
        <translation>Тревога</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Закрыто</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>Открыто</translation>
    </message>
    <message>
        <source>温度</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>湿度</source>
        <translation>Влажность</translation>
    </message>
    <message>
        <source>电压</source>
        <translation>Напряжение</translation>
    </message>
    <message>
        <source>烟雾</source>
        <translation>Дым</translation>
    </message>
    <message>
        <source>箱门</source>
        <translation>Дверца кабинета</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>Н/Д</translation>
    </message>
</context>
<context>
    <name>monitorhub::VersionInfo</name>
    <message>
        <source>设备</source>
        <translation>Устройство</translation>
    </message>
    <message>
        <source>通信口</source>
        <translation>Порт связи</translation>
    </message>
    <message>
        <source>主版本</source>
        <translation>Осн. версия</translation>
    </message>
    <message>
        <source>子版本</source>
        <translation>Подверсии</translation>
    </message>
    <message>
        <source>接收卡</source>
        <translation>Приёмная карта</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Положение</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>主控设备</source>
        <translation>Управляющие устройства</translation>
    </message>
    <message>
        <source>正在刷新接收卡版本信息...</source>
        <translation>Обновление версий приёмных карт...</translation>
    </message>
    <message>
        <source>正在刷新版本信息...</source>
        <translation>Обновление версий...</translation>
    </message>
    <message>
        <source>发送卡版本信息刷新成功！</source>
        <translation>Версии передающих карт обновлены!</translation>
    </message>
    <message>
        <source>接收卡版本信息刷新成功！</source>
        <translation>Версии приёмных карт обновлены!</translation>
    </message>
    <message>
        <source>版本信息刷新成功！</source>
        <translation>Версии обновлены!</translation>
    </message>
    <message>
        <source>发送卡版本信息刷新失败！</source>
        <translation>Не удалось обновить версии передающих карт!</translation>
    </message>
    <message>
        <source>接收卡版本信息刷新失败！</source>
        <translation>Не удалось обновить версии приёмных карт!</translation>
    </message>
    <message>
        <source>版本信息刷新失败！</source>
        <translation>Не удалось обновить версии!</translation>
    </message>
</context>
<context>
    <name>monitorhub::WindingMonitorWidget</name>
    <message>
        <source>第一组</source>
        <translation>Группа 1</translation>
    </message>
    <message>
        <source>第二组</source>
        <translation>Группа 2</translation>
    </message>
    <message>
        <source>第三组</source>
        <translation>Группа 3</translation>
    </message>
    <message>
        <source>第四组</source>
        <translation>Группа 4</translation>
    </message>
    <message>
        <source>第五组</source>
        <translation>Группа 5</translation>
    </message>
    <message>
        <source>第六组</source>
        <translation>Группа 6</translation>
    </message>
    <message>
        <source>第七组</source>
        <translation>Группа 7</translation>
    </message>
    <message>
        <source>第八组</source>
        <translation>Группа 8</translation>
    </message>
    <message>
        <source>第九组</source>
        <translation>Группа 9</translation>
    </message>
    <message>
        <source>第十组</source>
        <translation>Группа 10</translation>
    </message>
    <message>
        <source>第十一组</source>
        <translation>Группа 11</translation>
    </message>
    <message>
        <source>第十二组</source>
        <translation>Группа 12</translation>
    </message>
    <message>
        <source>第十三组</source>
        <translation>Группа 13</translation>
    </message>
    <message>
        <source>第十四组</source>
        <translation>Группа 14</translation>
    </message>
    <message>
        <source>第十五组</source>
        <translation>Группа 15</translation>
    </message>
    <message>
        <source>第十六组</source>
        <translation>Группа 16</translation>
    </message>
    <message>
        <source>排线检测</source>
        <translation>Проверка шлейфов</translation>
    </message>
</context>
<context>
    <name>sourceMapDialog</name>
    <message>
        <source>源映射</source>
        <translation>Сопоставление источников</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>自适应</source>
        <translation>По размеру</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Устройство</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Положение</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>背景</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>网格</source>
        <translation>Сетка</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>选择图片</source>
        <translation>Выбрать изображение</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>图片格式不正确</source>
        <translation>Неверный формат изображения</translation>
    </message>
</context>
<context>
    <name>MultiBatchFileIO</name>
    <message>
        <source>文件不存在</source>
        <translation>файл не существует</translation>
    </message>
    <message>
        <source>不是普通文件</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>文件过大，不是调整文件</source>
        <translation>файл слишком велик для файла настройки</translation>
    </message>
    <message>
        <source>文件无法读取</source>
        <translation>файл не удаётся прочитать</translation>
    </message>
    <message>
        <source>该文件不是调整文件，或由其他密钥写入</source>
        <translation>файл не является файлом настройки или записан другим ключом</translation>
    </message>
    <message>
        <source>调整文件不完整或已损坏</source>
        <translation>файл настройки неполон или повреждён</translation>
    </message>
</context>
<context>
    <name>AdjustFileBatches</name>
    <message>
        <source>文件中没有批次</source>
        <translation>в файле нет ни одной партии</translation>
    </message>
    <message>
        <source>批次%1没有状态记录</source>
        <translation>у партии %1 нет записи состояния</translation>
    </message>
    <message>
        <source>批次%1没有名称</source>
        <translation>у партии %1 нет имени</translation>
    </message>
    <message>
        <source>批次%1没有系数结果</source>
        <translation>у партии %1 нет результата коэффициентов</translation>
    </message>
</context>
<context>
    <name>SystemConfigManager</name>
    <message>
        <source>%1 无法读取（%2），也无法移到一旁（%3）；设置未保存</source>
        <translation>%1 не удалось прочитать (%2) и отложить (%3); настройки не сохранены</translation>
    </message>
</context>
</TS>
