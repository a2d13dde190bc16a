<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="zh_CN">
<context>
    <name>AddBatchItemDialog</name>
    <message>
        <source>批次名称</source>
        <translation>Nombre del lote</translation>
    </message>
    <message>
        <source>批次名称：</source>
        <translation>Nombre del lote:</translation>
    </message>
</context>
<context>
    <name>AddCabinetForm</name>
    <message>
        <source>导入</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>参数错误！</source>
        <translation>¡Parámetros no válidos!</translation>
    </message>
    <message>
        <source>文件错误！</source>
        <translation>¡Archivo no válido!</translation>
    </message>
    <message>
        <source>该制造商下已有同名箱体！</source>
        <translation>¡Este fabricante ya tiene un gabinete con ese nombre!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>请添加箱体!</source>
        <translation>¡Añada gabinetes!</translation>
    </message>
</context>
<context>
    <name>AddCabinetImportForm</name>
    <message>
        <source>制造商</source>
        <translation>Fabricante</translation>
    </message>
    <message>
        <source>箱体名称</source>
        <translation>Nombre del gabinete</translation>
    </message>
    <message>
        <source>箱体文件</source>
        <translation>Archivo de gabinete</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>箱体配置文件</source>
        <translation>Archivo de configuración de gabinete</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>请选择制造商!</source>
        <translation>¡Elija un fabricante!</translation>
    </message>
    <message>
        <source>制造商名称只能为数字、字母、下划线、空格!</source>
        <translation>¡El nombre del fabricante solo puede contener dígitos, letras, guiones bajos y espacios!</translation>
    </message>
    <message>
        <source>箱体名称不能为空!</source>
        <translation>¡El nombre del gabinete no puede estar vacío!</translation>
    </message>
    <message>
        <source>箱体名称只能为数字、字母、下划线、空格!</source>
        <translation>¡El nombre del gabinete solo puede contener dígitos, letras, guiones bajos y espacios!</translation>
    </message>
    <message>
        <source>箱体文件不能为空!</source>
        <translation>¡El archivo de gabinete no puede estar vacío!</translation>
    </message>
    <message>
        <source>箱体文件不存在!</source>
        <translation>¡El archivo de gabinete no existe!</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Importar</translation>
    </message>
</context>
<context>
    <name>AddCabinetsDialog</name>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>批量添加</source>
        <translation>Añadir en lote</translation>
    </message>
    <message>
        <source>1.箱体选择</source>
        <translation>1. Tipo de gabinete</translation>
    </message>
    <message>
        <source>2.屏体大小</source>
        <translation>2. Tamaño de pantalla</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>AddColourGamutCustomDialog</name>
    <message>
        <source>保存当前色域信息</source>
        <translation>Guardar gama de color actual</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>当前色域信息名称</source>
        <translation>Nombre de la gama</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>色域信息名称不能为空！</source>
        <translation>¡El nombre de la gama no puede estar vacío!</translation>
    </message>
    <message>
        <source>已存在相同的色域名称，请重新定义！</source>
        <translation>Ya existe una gama con este nombre; elija otro.</translation>
    </message>
</context>
<context>
    <name>AddHotBackUpInfo</name>
    <message>
        <source>添加</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>主发送卡序号</source>
        <translation>N.º tarjeta principal</translation>
    </message>
    <message>
        <source>主网口序号</source>
        <translation>N.º puerto principal</translation>
    </message>
    <message>
        <source>备份发送卡序号</source>
        <translation>N.º tarjeta respaldo</translation>
    </message>
    <message>
        <source>备份网口序号</source>
        <translation>N.º puerto respaldo</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>AddOffLineDevicesDialog</name>
    <message>
        <source>添加设备</source>
        <translation>Añadir dispositivos</translation>
    </message>
    <message>
        <source>可选设备</source>
        <translation>Disponibles</translation>
    </message>
    <message>
        <source>已选设备</source>
        <translation>Elegidos</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>级联个数</source>
        <translation>Cascada</translation>
    </message>
    <message>
        <source>通信口</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>移除</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>只能输入数字!</source>
        <translation>¡Introduzca solo dígitos!</translation>
    </message>
    <message>
        <source>设备级联个数不能超过20!</source>
        <translation>¡No se pueden encadenar más de 20 dispositivos!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>设备数目不能超过200个！</source>
        <translation>¡Un diseño no puede tener más de 200 dispositivos!</translation>
    </message>
</context>
<context>
    <name>AdjustRecvingParam</name>
    <message>
        <source>启用18位模式</source>
        <translation>Activar modo de 18 bits</translation>
    </message>
    <message>
        <source>启用CrispView</source>
        <translation>Activar CrispView</translation>
    </message>
    <message>
        <source>颜色参数未能发送：没有连接的设备。</source>
        <translation>No se enviaron los valores de color: no hay ningún dispositivo conectado.</translation>
    </message>
</context>
<context>
    <name>AdvancedDialog</name>
    <message>
        <source>高级</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>在线状态</source>
        <translation>Estado en línea</translation>
    </message>
    <message>
        <source>箱体接收卡序号</source>
        <translation>Números de tarjeta receptora</translation>
    </message>
    <message>
        <source>自动连线</source>
        <translation>Cableado automático</translation>
    </message>
    <message>
        <source>显示网格</source>
        <translation>Mostrar cuadrícula</translation>
    </message>
    <message>
        <source>吸附模式</source>
        <translation>Modo de ajuste</translation>
    </message>
    <message>
        <source>箱体边缘吸附</source>
        <translation>Ajustar a bordes</translation>
    </message>
    <message>
        <source>吸附到网格</source>
        <translation>Ajustar a cuadrícula</translation>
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
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>源类型</source>
        <translation>Tipo de fuente</translation>
    </message>
    <message>
        <source>当前源</source>
        <translation>Fuente actual</translation>
    </message>
    <message>
        <source>排布</source>
        <translation>Disposición</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>刷新率</source>
        <translation>Frecuencia de refresco</translation>
    </message>
    <message>
        <source>位深</source>
        <translation>Profundidad de bits</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>设置失败，请检查设备连接！</source>
        <translation>Error al aplicar el ajuste. ¡Compruebe la conexión del dispositivo!</translation>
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
        <translation>Funciones</translation>
    </message>
    <message>
        <source>更多</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>程序已启动。</source>
        <translation>El programa ya está en ejecución.</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>新建离线设计</source>
        <translation>Nuevo diseño sin conexión</translation>
    </message>
    <message>
        <source>新建在线设计</source>
        <translation>Nuevo diseño en línea</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>最近打开</source>
        <translation>Abiertos recientemente</translation>
    </message>
    <message>
        <source>设备列表</source>
        <translation>Lista de dispositivos</translation>
    </message>
    <message>
        <source>正在刷新设备</source>
        <translation>Actualizando dispositivos</translation>
    </message>
    <message>
        <source>台</source>
        <translation>×</translation>
    </message>
    <message>
        <source>屏列表</source>
        <translation>Lista de pantallas</translation>
    </message>
    <message>
        <source>正在刷新显示屏信息</source>
        <translation>Actualizando información de pantallas</translation>
    </message>
    <message>
        <source>编辑窗口尚未提供，新设计停在交接处。</source>
        <translation>La ventana de edición aún no está disponible; el nuevo diseño se detiene en el traspaso.</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>工程文件</source>
        <translation>Archivo de proyecto</translation>
    </message>
    <message>
        <source>是否删除当前历史记录?</source>
        <translation>¿Eliminar la entrada actual del historial?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>K-Relay不支持当前设备的设置!</source>
        <translation>¡K-Relay no admite los ajustes de este dispositivo!</translation>
    </message>
    <message>
        <source>屏幕</source>
        <translation>Pantalla </translation>
    </message>
    <message>
        <source>双击配屏</source>
        <translation>Doble clic para configurar la pantalla</translation>
    </message>
    <message>
        <source>编辑窗口尚未提供，显示屏停在交接处。</source>
        <translation>La ventana de edición aún no está disponible; las pantallas se detienen en el traspaso.</translation>
    </message>
    <message>
        <source>服务已连接</source>
        <translation>Servicio conectado</translation>
    </message>
    <message>
        <source>服务未连接</source>
        <translation>Servicio no conectado</translation>
    </message>
    <message>
        <source>服务已退出</source>
        <translation>El servicio ha terminado</translation>
    </message>
    <message>
        <source>通讯服务未正常运行,请重新启动软件!</source>
        <translation>El servicio de comunicación no funciona correctamente. ¡Reinicie el software!</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>底层通讯服务退出，操作界面将自动关闭，是否保存当前工程？</source>
        <translation>El servicio de comunicación subyacente ha terminado y la ventana de trabajo se cerrará. ¿Guardar el proyecto actual?</translation>
    </message>
    <message>
        <source>工程文件无法打开。</source>
        <translation>No se puede abrir el archivo de proyecto.</translation>
    </message>
    <message>
        <source>配置保存失败：%1</source>
        <translation>No se pudo guardar la configuración: %1</translation>
    </message>
    <message>
        <source>设置文件 %1 无法读取：%2
本次使用默认设置，最近工程列表为空；原文件不会被覆盖。</source>
        <translation>No se puede leer el archivo de configuración %1: %2
Esta vez se usan los ajustes predeterminados y la lista de proyectos recientes está vacía; el archivo en sí no se sobrescribirá.</translation>
    </message>
    <message>
        <source>语言设置保存失败：%1</source>
        <translation>No se pudo guardar el idioma: %1</translation>
    </message>
    <message>
        <source>服务未连接：%1</source>
        <translation>Servicio no conectado: %1</translation>
    </message>
</context>
<context>
    <name>BalanceAdjustDialog</name>
    <message>
        <source>Balanced Adjust</source>
        <translation>Ajuste de balance</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Previous Step</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Next Step</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Reference Batch</source>
        <translation>Referencia</translation>
    </message>
    <message>
        <source>Adjustment Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Balanced Match</source>
        <translation>Ajuste de balance</translation>
    </message>
    <message>
        <source>Automatic Balanced</source>
        <translation>Balance automático</translation>
    </message>
    <message>
        <source>Component Different</source>
        <translation>Diferencia de componente</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Enable Balanced</source>
        <translation>Iniciar balance</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Tono</translation>
    </message>
    <message>
        <source>Staturation</source>
        <translation>Saturación</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Uploading coefficient, please wait.</source>
        <translation>Cargando coeficiente, espere.</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Upload correction factor failed.</source>
        <translation>Error al cargar los coeficientes de corrección.</translation>
    </message>
    <message>
        <source>Failed to convert the adjustment mode.</source>
        <translation>Error al convertir el modo de ajuste.</translation>
    </message>
    <message>
        <source>Do you want to withdraw the current adjustment coefficent to the initial value?</source>
        <translation>¿Devolver los coeficientes actuales a sus valores iniciales?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Whether the screen effect is satisfactory?</source>
        <translation>¿Es satisfactorio el efecto en la pantalla?</translation>
    </message>
    <message>
        <source>Red Component</source>
        <translation>Mezcla de rojo</translation>
    </message>
    <message>
        <source>Green Component</source>
        <translation>Mezcla de verde</translation>
    </message>
    <message>
        <source>Blue Component</source>
        <translation>Mezcla de azul</translation>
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
        <translation>Fijar</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Renombrar</translation>
    </message>
</context>
<context>
    <name>BatchNameDialog</name>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>BatchNameRules</name>
    <message>
        <source>名称不能为空。</source>
        <translation>El nombre no puede estar vacío.</translation>
    </message>
    <message>
        <source>输入的名称已存在。</source>
        <translation>El nombre introducido ya existe.</translation>
    </message>
    <message>
        <source>名称不能包含特殊字符。</source>
        <translation>El nombre no puede contener caracteres especiales.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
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
        <translation>Versión</translation>
    </message>
    <message>
        <source>刷新设备</source>
        <translation>Actualizar dispositivo</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>升级</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>更多</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>流水号</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>灯板详情</source>
        <translation>Detalles del módulo</translation>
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
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>制造商</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>来自.rcfgx文件</source>
        <translation>De .rcfgx</translation>
    </message>
    <message>
        <source>宽度</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>高度</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>更多</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>尺寸</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>宽</source>
        <translation>An.</translation>
    </message>
    <message>
        <source>高</source>
        <translation>Al.</translation>
    </message>
    <message>
        <source>重量</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>功率</source>
        <translation>Potencia</translation>
    </message>
    <message>
        <source>点间距</source>
        <translation>Paso</translation>
    </message>
    <message>
        <source>电压</source>
        <translation>Voltaje</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>箱体文件</source>
        <translation>Archivo de gabinete</translation>
    </message>
    <message>
        <source>文件错误!</source>
        <translation>¡Error de archivo!</translation>
    </message>
    <message>
        <source>箱体规格与当前箱体不符</source>
        <translation>El tamaño del gabinete no coincide con el gabinete actual</translation>
    </message>
    <message>
        <source>制造商不能为空!</source>
        <translation>¡El fabricante no puede estar vacío!</translation>
    </message>
    <message>
        <source>制造商只能为数字、字母、下划线、汉字!</source>
        <translation>¡El fabricante solo puede contener dígitos, letras, guiones bajos y caracteres chinos!</translation>
    </message>
    <message>
        <source>名称不能为空!</source>
        <translation>¡El nombre no puede estar vacío!</translation>
    </message>
    <message>
        <source>当前点间距大小不合理，是否继续？</source>
        <translation>El paso de píxel no parece razonable. ¿Continuar?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>箱体库中已有同名的箱体文件，是否替换？</source>
        <translation>La biblioteca ya contiene un archivo de gabinete con este nombre. ¿Reemplazarlo?</translation>
    </message>
    <message>
        <source>箱体文件无法复制到箱体库</source>
        <translation>No se pudo copiar el archivo de gabinete a la biblioteca</translation>
    </message>
    <message>
        <source>箱体名称重复！</source>
        <translation>¡Nombre de gabinete duplicado!</translation>
    </message>
    <message>
        <source>请选择.rcfgx文件</source>
        <translation>Elija un archivo .rcfgx</translation>
    </message>
</context>
<context>
    <name>CabinetGridBuilder</name>
    <message>
        <source>没有选择箱体类型。</source>
        <translation>No se ha elegido ningún tipo de gabinete.</translation>
    </message>
    <message>
        <source>箱体尺寸 %1x%2 无效。</source>
        <translation>El tamaño de gabinete %1x%2 no es válido.</translation>
    </message>
    <message>
        <source>箱体列数和行数 %1x%2 无效。</source>
        <translation>%1 columnas por %2 filas de gabinetes no es válido.</translation>
    </message>
    <message>
        <source>没有选择连线方式。</source>
        <translation>No se ha elegido ningún patrón de cableado.</translation>
    </message>
    <message>
        <source>未知的设备型号 %1。</source>
        <translation>Modelo de dispositivo desconocido %1.</translation>
    </message>
    <message>
        <source>设备型号 %1 没有发送口描述。</source>
        <translation>El modelo de dispositivo %1 no tiene descripción de sus salidas.</translation>
    </message>
    <message>
        <source>屏体 %1x%2 过大。</source>
        <translation>La pantalla %1x%2 es demasiado grande.</translation>
    </message>
    <message>
        <source>设备型号 %1 的输出口数 %2 无效。</source>
        <translation>El modelo de dispositivo %1 tiene un número de salidas no válido (%2).</translation>
    </message>
    <message>
        <source>箱体 %1x%2 超出设备最大带载 %3x%4。</source>
        <translation>Un gabinete de %1x%2 supera la carga máxima del dispositivo de %3x%4.</translation>
    </message>
    <message>
        <source>一个箱体 %1x%2 超出一个输出口的带载。</source>
        <translation>Un gabinete de %1x%2 supera la carga de un puerto de salida.</translation>
    </message>
    <message>
        <source>屏体需要 %1 台设备，超过上限 %2。</source>
        <translation>La pantalla necesita %1 dispositivos, más del límite de %2.</translation>
    </message>
    <message>
        <source>一个输出口带不下一整列 %1 个箱体，请减小设备最大带载高度。</source>
        <translation>Un puerto de salida no puede cargar una columna entera de %1 gabinetes; reduzca la altura de carga máxima del dispositivo.</translation>
    </message>
    <message>
        <source>一个输出口带不下一整行 %1 个箱体，请减小设备最大带载宽度。</source>
        <translation>Un puerto de salida no puede cargar una fila entera de %1 gabinetes; reduzca el ancho de carga máximo del dispositivo.</translation>
    </message>
</context>
<context>
    <name>CabinetManageFrame</name>
    <message>
        <source>导出选中箱体</source>
        <translation>Exportar gabinetes seleccionados</translation>
    </message>
    <message>
        <source>导出全部箱体</source>
        <translation>Exportar todos los gabinetes</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>管理箱体</source>
        <translation>Gestionar gabinetes</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>添加箱体</source>
        <translation>Añadir gabinete</translation>
    </message>
    <message>
        <source>不支持多个箱体同时修改</source>
        <translation>No se pueden editar varios gabinetes a la vez</translation>
    </message>
    <message>
        <source>请选择需要修改的箱体</source>
        <translation>Seleccione el gabinete que desea editar</translation>
    </message>
    <message>
        <source>编辑箱体</source>
        <translation>Editar gabinete</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>请选择需要删除的箱体</source>
        <translation>Seleccione los gabinetes que desea eliminar</translation>
    </message>
    <message>
        <source>箱体不能全部删除</source>
        <translation>No se pueden eliminar todos los gabinetes</translation>
    </message>
    <message>
        <source>是否删除选中箱体</source>
        <translation>¿Eliminar los gabinetes seleccionados?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>选择目录</source>
        <translation>Elegir carpeta</translation>
    </message>
    <message>
        <source>导出的箱体未包含配置文件</source>
        <translation>Los gabinetes exportados no contienen archivo de configuración</translation>
    </message>
    <message>
        <source>部分箱体文件未能导出</source>
        <translation>No se pudieron exportar algunos archivos de gabinete</translation>
    </message>
    <message>
        <source>箱体库保存失败：%1</source>
        <translation>No se pudo guardar la biblioteca de gabinetes: %1</translation>
    </message>
</context>
<context>
    <name>CabinetPropertyFrame</name>
    <message>
        <source>正常显示</source>
        <translation>Visualización normal</translation>
    </message>
    <message>
        <source>红色</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>绿色</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>蓝色</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>白色</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>横线</source>
        <translation>Líneas horizontales</translation>
    </message>
    <message>
        <source>竖线</source>
        <translation>Líneas verticales</translation>
    </message>
    <message>
        <source>斜线</source>
        <translation>Líneas oblicuas</translation>
    </message>
    <message>
        <source>256灰度</source>
        <translation>256 niveles de gris</translation>
    </message>
    <message>
        <source>老化</source>
        <translation>Envejecimiento</translation>
    </message>
    <message>
        <source>发送卡</source>
        <translation>Tarjeta emisora</translation>
    </message>
    <message>
        <source>网口号</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>接收卡</source>
        <translation>Tarjeta receptora</translation>
    </message>
    <message>
        <source>制造商:</source>
        <translation>Fabricante:</translation>
    </message>
    <message>
        <source>名称:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>重量</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>功率</source>
        <translation>Potencia</translation>
    </message>
    <message>
        <source>电压</source>
        <translation>Voltaje</translation>
    </message>
    <message>
        <source>像素宽</source>
        <translation>Ancho en píxeles</translation>
    </message>
    <message>
        <source>像素高</source>
        <translation>Alto en píxeles</translation>
    </message>
    <message>
        <source>箱体宽</source>
        <translation>Ancho del gabinete</translation>
    </message>
    <message>
        <source>箱体高</source>
        <translation>Alto del gabinete</translation>
    </message>
    <message>
        <source>点间距</source>
        <translation>Paso de píxel</translation>
    </message>
    <message>
        <source>制造商</source>
        <translation>Fabricante</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>旋转</source>
        <translation>Rotación</translation>
    </message>
    <message>
        <source>重定向</source>
        <translation>Redirigir</translation>
    </message>
    <message>
        <source>测试画面</source>
        <translation>Patrón de prueba</translation>
    </message>
    <message>
        <source>映射位置</source>
        <translation>Mapeo</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>通信口</source>
        <translation>Puerto com.</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Conexión</translation>
    </message>
    <message>
        <source>旋转中心</source>
        <translation>Centro rot.</translation>
    </message>
    <message>
        <source>对齐</source>
        <translation>Alineación</translation>
    </message>
    <message>
        <source>组合名称</source>
        <translation>Nombre del grupo</translation>
    </message>
    <message>
        <source>组合颜色</source>
        <translation>Color del grupo</translation>
    </message>
    <message>
        <source>&lt;a style=&apos;color: rgb(210,210,210);&apos; href=&quot;高级/&quot;&gt;高级</source>
        <translation>&lt;a style=&apos;color: rgb(210,210,210);&apos; href=&quot;高级/&quot;&gt;Avanz.</translation>
    </message>
    <message>
        <source>Beacon</source>
        <translation>Baliza</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconocido</translation>
    </message>
    <message>
        <source>unknow</source>
        <translation>desconocido</translation>
    </message>
</context>
<context>
    <name>CabinetSelectionFrame</name>
    <message>
        <source>厂商</source>
        <translation>Fabricante</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Tipo</translation>
    </message>
</context>
<context>
    <name>CabinetsAlignmentDialog</name>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>顶端对齐</source>
        <translation>Alinear arriba</translation>
    </message>
    <message>
        <source>底端对齐</source>
        <translation>Alinear abajo</translation>
    </message>
    <message>
        <source>左对齐</source>
        <translation>Alinear a la izquierda</translation>
    </message>
    <message>
        <source>右对齐</source>
        <translation>Alinear a la derecha</translation>
    </message>
    <message>
        <source>垂直居中</source>
        <translation>Centrar verticalmente</translation>
    </message>
    <message>
        <source>水平居中</source>
        <translation>Centrar horizontalmente</translation>
    </message>
    <message>
        <source>对齐方式</source>
        <translation>Alineación</translation>
    </message>
</context>
<context>
    <name>CalcBandFrame</name>
    <message>
        <source>带载</source>
        <translation>Carga</translation>
    </message>
    <message>
        <source>网口</source>
        <translation>Puerto </translation>
    </message>
</context>
<context>
    <name>CanvasPropertyFrame</name>
    <message>
        <source>单位</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>网格颜色</source>
        <translation>Color de cuadrícula</translation>
    </message>
    <message>
        <source>网格宽</source>
        <translation>Ancho de cuadrícula</translation>
    </message>
    <message>
        <source>网格高</source>
        <translation>Alto de cuadrícula</translation>
    </message>
    <message>
        <source>显示屏名称</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>禁止编辑</source>
        <translation>Bloquear edición</translation>
    </message>
    <message>
        <source>不能输入</source>
        <translation>No se puede introducir</translation>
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
        <translation>Brillo</translation>
    </message>
    <message>
        <source>色温</source>
        <translation>T. color</translation>
    </message>
    <message>
        <source>自定义色温</source>
        <translation>Temperatura de color personalizada</translation>
    </message>
    <message>
        <source>配置色温表</source>
        <translation>Tabla de temp. color</translation>
    </message>
    <message>
        <source>全屏调节</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>设置至默认值</source>
        <translation>Definir predeterminado</translation>
    </message>
    <message>
        <source>恢复至默认值</source>
        <translation>Restaurar predeterminado</translation>
    </message>
    <message>
        <source>颜色参数未能发送：没有连接的设备。</source>
        <translation>No se enviaron los valores de color: no hay ningún dispositivo conectado.</translation>
    </message>
    <message>
        <source>色温无法由当前的基色数据计算。</source>
        <translation>La temperatura de color no se puede calcular con los primarios actuales.</translation>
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
        <translation>Archivo de configuración experto</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>红</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>绿</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>蓝</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>白</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>色域设置</source>
        <translation>Gama de color</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>使能</source>
        <translation>Editar puntos</translation>
    </message>
    <message>
        <source>禁用</source>
        <translation>Mover vista</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>关闭色域调节</source>
        <translation>Desactivar ajuste de gama</translation>
    </message>
    <message>
        <source>启用色域调节</source>
        <translation>Activar ajuste de gama</translation>
    </message>
    <message>
        <source>绘制黑体线和常见色温点</source>
        <translation>Dibujar el cuerpo negro y las temperaturas de color comunes</translation>
    </message>
    <message>
        <source>原始色域</source>
        <translation>Gama original</translation>
    </message>
    <message>
        <source>启用色温</source>
        <translation>T. color</translation>
    </message>
    <message>
        <source>目标色域</source>
        <translation>Gama objetivo</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>固化</source>
        <translation>Consolidar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>导出配置文件失败！</source>
        <translation>¡Error al exportar el archivo de configuración!</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>文件不存在！</source>
        <translation>¡El archivo no existe!</translation>
    </message>
    <message>
        <source>载入后当前所有参数将被覆盖，是否继续？</source>
        <translation>La carga sobrescribe todos los parámetros actuales. ¿Continuar?</translation>
    </message>
    <message>
        <source>导入配置文件失败！</source>
        <translation>¡Error al importar el archivo de configuración!</translation>
    </message>
    <message>
        <source>色域信息“%1”的数值无效，未导入！</source>
        <translation>¡La gama &quot;%1&quot; contiene valores no válidos; no se importó!</translation>
    </message>
    <message>
        <source>原始色域的数值无效，未导入！</source>
        <translation>¡La gama original contiene valores no válidos; no se importó nada!</translation>
    </message>
    <message>
        <source>导入配置文件成功！</source>
        <translation>¡Archivo de configuración importado!</translation>
    </message>
    <message>
        <source>色域信息保存失败！</source>
        <translation>¡Error al guardar las entradas de gama!</translation>
    </message>
    <message>
        <source>最多允许添加10个色域信息！</source>
        <translation>¡Se pueden añadir como máximo 10 entradas de gama!</translation>
    </message>
    <message>
        <source>目标色域超出原始色域的范围，请在色域控件上拖动调整目标色域的范围！</source>
        <translation>La gama objetivo queda fuera de la gama original; ¡arrastre el objetivo en el diagrama de gama para corregirlo!</translation>
    </message>
    <message>
        <source>色域参数无效，无法计算转换系数！</source>
        <translation>Los valores de gama no son válidos; ¡no se pueden calcular coeficientes de conversión!</translation>
    </message>
    <message>
        <source>色域调节设置成功！</source>
        <translation>¡Ajuste de gama aplicado!</translation>
    </message>
    <message>
        <source>色域调节设置失败！</source>
        <translation>¡Error al aplicar el ajuste de gama!</translation>
    </message>
    <message>
        <source>设置失败！</source>
        <translation>¡Error al aplicar el ajuste!</translation>
    </message>
    <message>
        <source>正在刷新，请稍候。</source>
        <translation>Actualizando, espere.</translation>
    </message>
    <message>
        <source>获取色彩还原信息失败！</source>
        <translation>¡Error al leer la información de restauración de color!</translation>
    </message>
    <message>
        <source>未设置过色彩还原信息，请设置！</source>
        <translation>No se ha definido información de restauración de color; ¡defínala!</translation>
    </message>
    <message>
        <source>无在线设备，不允许固化！</source>
        <translation>Ningún dispositivo en línea; ¡no se permite consolidar!</translation>
    </message>
    <message>
        <source>正在固化，请稍候。</source>
        <translation>Consolidando, espere.</translation>
    </message>
    <message>
        <source>固化失败！</source>
        <translation>¡Error al consolidar!</translation>
    </message>
    <message>
        <source>色域调节固化成功！</source>
        <translation>¡Ajuste de gama consolidado!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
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
        <translation>No se pudo generar el archivo de color.</translation>
    </message>
    <message>
        <source>无法创建文件夹 %1。</source>
        <translation>No se puede crear la carpeta %1.</translation>
    </message>
    <message>
        <source>无法写入文件 %1：%2</source>
        <translation>No se puede escribir el archivo %1: %2</translation>
    </message>
    <message>
        <source>%1 不是文件。</source>
        <translation>%1 no es un archivo.</translation>
    </message>
    <message>
        <source>文件 %1 过大。</source>
        <translation>El archivo %1 es demasiado grande.</translation>
    </message>
    <message>
        <source>无法读取文件 %1：%2</source>
        <translation>No se puede leer el archivo %1: %2</translation>
    </message>
    <message>
        <source>颜色色域文件 %1 无法读取：%2</source>
        <translation>No se puede leer el archivo de gama de color %1: %2</translation>
    </message>
    <message>
        <source>文件 %1 不存在。</source>
        <translation>El archivo %1 no existe.</translation>
    </message>
    <message>
        <source>专家配置文件 %1 无法导入：%2</source>
        <translation>No se puede importar el archivo experto %1: %2</translation>
    </message>
    <message>
        <source>一个屏幕的色域多于 %1 个。</source>
        <translation>Más de %1 gamas para una pantalla.</translation>
    </message>
    <message>
        <source>文件大于程序写出的任何颜色文件。</source>
        <translation>El archivo es mayor que cualquier archivo de color que escribe el programa.</translation>
    </message>
    <message>
        <source>文件不是可读的颜色文件（损坏、截断或嵌套过深）。</source>
        <translation>El archivo no es un archivo de color legible (dañado, truncado o anidado en exceso).</translation>
    </message>
    <message>
        <source>文件中没有色域设置。</source>
        <translation>El archivo no contiene ajustes de gama de color.</translation>
    </message>
    <message>
        <source>文件中的屏幕多于 %1 个。</source>
        <translation>El archivo contiene más de %1 pantallas.</translation>
    </message>
    <message>
        <source>文件中没有专家颜色设置。</source>
        <translation>El archivo no contiene ajustes de color expertos.</translation>
    </message>
</context>
<context>
    <name>ColourGamutWidget</name>
    <message>
        <source>设置失败！</source>
        <translation>¡Error al aplicar el ajuste!</translation>
    </message>
    <message>
        <source>色域设置</source>
        <translation>Gama de color</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>不启用</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>目标色域超出原始色域的范围，请在色域控件上拖动调整目标色域的范围！</source>
        <translation>La gama objetivo queda fuera de la gama original; ¡arrastre el objetivo en el diagrama de gama para corregirlo!</translation>
    </message>
    <message>
        <source>色域参数无效，无法计算转换系数！</source>
        <translation>Los valores de gama no son válidos; ¡no se pueden calcular coeficientes de conversión!</translation>
    </message>
    <message>
        <source>色域调节设置成功！</source>
        <translation>¡Ajuste de gama aplicado!</translation>
    </message>
</context>
<context>
    <name>ColourPage</name>
    <message>
        <source>正在切换校正类型，请稍候。</source>
        <translation>Cambiando el tipo de corrección; espere.</translation>
    </message>
</context>
<context>
    <name>ControllorProtocolFrame</name>
    <message>
        <source>启用控制</source>
        <translation>Control</translation>
    </message>
    <message>
        <source>协议</source>
        <translation>Protocolo</translation>
    </message>
    <message>
        <source>起始地址</source>
        <translation>Dirección</translation>
    </message>
</context>
<context>
    <name>CreateProjectForm</name>
    <message>
        <source>没有选择箱体，不能创建工程。</source>
        <translation>No hay ningún gabinete seleccionado; no se puede crear el proyecto.</translation>
    </message>
    <message>
        <source>一般模式</source>
        <translation>General</translation>
    </message>
    <message>
        <source>智能模式</source>
        <translation>Inteligente</translation>
    </message>
    <message>
        <source>2.箱体选择</source>
        <translation>2. Selección de gabinete</translation>
    </message>
    <message>
        <source>普通模式</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>3.箱体选择</source>
        <translation>3. Selección de gabinete</translation>
    </message>
    <message>
        <source>4.屏体大小</source>
        <translation>4. Tamaño de pantalla</translation>
    </message>
    <message>
        <source>5.设备最大带载</source>
        <translation>5. Carga máxima del dispositivo</translation>
    </message>
    <message>
        <source>6.连线方式</source>
        <translation>6. Cableado</translation>
    </message>
    <message>
        <source>3.屏体大小</source>
        <translation>3. Tamaño de pantalla</translation>
    </message>
    <message>
        <source>4.设备最大带载</source>
        <translation>4. Carga máxima del dispositivo</translation>
    </message>
    <message>
        <source>5.连线方式</source>
        <translation>5. Cableado</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>创建项目</source>
        <translation>Crear proyecto</translation>
    </message>
    <message>
        <source>1.项目名称</source>
        <translation>1. Nombre del proyecto</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>路径</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>箱体管理</source>
        <translation>Gabinetes</translation>
    </message>
    <message>
        <source>2.设备选择</source>
        <translation>2. Dispositivo</translation>
    </message>
    <message>
        <source>最大宽度</source>
        <translation>Ancho máx.</translation>
    </message>
    <message>
        <source>最大高度</source>
        <translation>Alto máx.</translation>
    </message>
    <message>
        <source>自动连线</source>
        <translation>Cableado automático</translation>
    </message>
    <message>
        <source>超出最优带载</source>
        <translation>Supera la carga óptima</translation>
    </message>
    <message>
        <source>选择目录</source>
        <translation>Elegir una carpeta</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>名称不能为空!</source>
        <translation>¡El nombre no puede estar vacío!</translation>
    </message>
    <message>
        <source>名称只能为数字、字母、下划线、汉字!</source>
        <translation>¡El nombre solo puede contener dígitos, letras, guiones bajos y caracteres chinos!</translation>
    </message>
    <message>
        <source>路径不能为空!</source>
        <translation>¡La carpeta no puede estar vacía!</translation>
    </message>
    <message>
        <source>路径不存在!</source>
        <translation>¡La carpeta no existe!</translation>
    </message>
    <message>
        <source>工程文件 %1 已存在，是否替换？</source>
        <translation>El archivo de proyecto %1 ya existe. ¿Reemplazarlo?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>工程</source>
        <translation>Proyecto</translation>
    </message>
</context>
<context>
    <name>CreateScreenSizeFrame</name>
    <message>
        <source>箱体列数</source>
        <translation>Columnas de gabinetes</translation>
    </message>
    <message>
        <source>箱体行数</source>
        <translation>Filas de gabinetes</translation>
    </message>
</context>
<context>
    <name>CustomAdjustBrightness</name>
    <message>
        <source>R亮度</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>G亮度</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>B亮度</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>同步</source>
        <translation>Sincronizar</translation>
    </message>
    <message>
        <source>颜色参数未能发送：没有连接的设备。</source>
        <translation>No se enviaron los valores de color: no hay ningún dispositivo conectado.</translation>
    </message>
</context>
<context>
    <name>CustomAdjustGain</name>
    <message>
        <source>R增益</source>
        <translation>Ganancia R</translation>
    </message>
    <message>
        <source>G增益</source>
        <translation>Ganancia G</translation>
    </message>
    <message>
        <source>B增益</source>
        <translation>Ganancia B</translation>
    </message>
    <message>
        <source>同步</source>
        <translation>Sincronizar</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>增益值无法由当前的芯片计算。</source>
        <translation>La ganancia no se puede calcular para el chip controlador actual.</translation>
    </message>
    <message>
        <source>颜色参数未能发送：没有连接的设备。</source>
        <translation>No se enviaron los valores de color: no hay ningún dispositivo conectado.</translation>
    </message>
</context>
<context>
    <name>DataListGet</name>
    <message>
        <source>外部音频</source>
        <translation>Audio externo</translation>
    </message>
</context>
<context>
    <name>DeviceControl</name>
    <message>
        <source>旋转</source>
        <translation>Rotar</translation>
    </message>
    <message>
        <source>偏移</source>
        <translation>Desplazamiento</translation>
    </message>
</context>
<context>
    <name>DeviceTable</name>
    <message>
        <source>网口</source>
        <translation>Puerto </translation>
    </message>
</context>
<context>
    <name>DeviceToolWidget</name>
    <message>
        <source>重连设备</source>
        <translation>Reconectar</translation>
    </message>
    <message>
        <source>刷新设备</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>热备份</source>
        <translation>Respaldo en caliente</translation>
    </message>
    <message>
        <source>亮暗线</source>
        <translation>Juntas</translation>
    </message>
    <message>
        <source>测试画面</source>
        <translation>Patrones</translation>
    </message>
    <message>
        <source>恢复出厂</source>
        <translation>Valores de fábrica</translation>
    </message>
    <message>
        <source>亮度调节</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>多批次调节</source>
        <translation>Multilote</translation>
    </message>
    <message>
        <source>亮暗线恢复</source>
        <translation>Restaurar juntas</translation>
    </message>
</context>
<context>
    <name>DevicesMacthing</name>
    <message>
        <source>匹配设备</source>
        <translation>Emparejar dispositivos</translation>
    </message>
    <message>
        <source>离线设备</source>
        <translation>Dispositivos sin conexión</translation>
    </message>
    <message>
        <source>在线设备</source>
        <translation>Dispositivos en línea</translation>
    </message>
    <message numerus="yes">
        <source>台</source>
        <translation>
            <numerusform>unidad</numerusform>
            <numerusform>unidades</numerusform>
        </translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>该端口下设备已经被匹配，不能再次匹配！</source>
        <translation>Los dispositivos de este puerto ya están emparejados y no se pueden volver a emparejar.</translation>
    </message>
    <message>
        <source>不同设备类型不能匹配！</source>
        <translation>¡No se pueden emparejar dispositivos de tipos distintos!</translation>
    </message>
    <message>
        <source>该设备已经被匹配！</source>
        <translation>¡Este dispositivo ya está emparejado!</translation>
    </message>
    <message>
        <source>在线端口下的设备少于离线端口下的设备，不能匹配！</source>
        <translation>El puerto en línea tiene menos dispositivos que el puerto sin conexión; ¡no se pueden emparejar!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
</context>
<context>
    <name>Dialog_Processing</name>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>是否取消当前操作?</source>
        <translation>¿Cancelar la operación actual?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>EditToolWidget</name>
    <message>
        <source>视图</source>
        <translation>Vista</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>箱体走线</source>
        <translation>Cableado de gabinetes</translation>
    </message>
    <message>
        <source>删除连接</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>固化</source>
        <translation>Consolidar</translation>
    </message>
</context>
<context>
    <name>EquipmentProperty</name>
    <message>
        <source>型号</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>端口号</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>网口数</source>
        <translation>Puertos de red</translation>
    </message>
    <message>
        <source>固件</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>映射</source>
        <translation>Mapeo</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>&lt;a style=&apos;color: rgb(210,210,210);font: SimSun Arial;&apos; href=&quot;高级/&quot;&gt;高级</source>
        <translation>&lt;a style=&apos;color: rgb(210,210,210);font: SimSun Arial;&apos; href=&quot;高级/&quot;&gt;Avanzado</translation>
    </message>
    <message>
        <source>&lt;a style=&apos;color: rgb(210,210,210);&apos; href=&quot;高级/&quot;&gt;高级</source>
        <translation>&lt;a style=&apos;color: rgb(210,210,210);&apos; href=&quot;高级/&quot;&gt;Avanzado</translation>
    </message>
</context>
<context>
    <name>ExportImage</name>
    <message>
        <source>导出</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>泰斯美特显示技术</source>
        <translation>Tessmate Display Technology</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>正视图</source>
        <translation>Vista frontal</translation>
    </message>
    <message>
        <source>背视图</source>
        <translation>Vista trasera</translation>
    </message>
    <message>
        <source>存储路径</source>
        <translation>Ruta de guardado</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>设备连接及颜色标识表</source>
        <translation>Conexiones y colores de dispositivos</translation>
    </message>
    <message>
        <source>设备冗余关系表</source>
        <translation>Redundancia de dispositivos</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>公司名称</source>
        <translation>Nombre de la empresa</translation>
    </message>
    <message>
        <source>公司logo</source>
        <translation>Logotipo de la empresa</translation>
    </message>
    <message>
        <source>推荐尺寸4:1</source>
        <translation>Recomendado 4:1</translation>
    </message>
    <message>
        <source>启用水印</source>
        <translation>Marca de agua</translation>
    </message>
    <message>
        <source>箱体颜色</source>
        <translation>Colores de gabinetes</translation>
    </message>
    <message>
        <source>接口</source>
        <translation>Interfaz</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>设备名称</source>
        <translation>Nombre del dispositivo</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>设备名-ID</source>
        <translation>Dispositivo-ID</translation>
    </message>
    <message>
        <source>通信口</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>选择目录</source>
        <translation>Elegir carpeta</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>文件夹 </source>
        <translation>Carpeta </translation>
    </message>
    <message>
        <source> 已存在，是否替换？</source>
        <translation> ya existe. ¿Reemplazarla?</translation>
    </message>
    <message>
        <source>保留两者</source>
        <translation>Conservar ambos</translation>
    </message>
    <message>
        <source>替换</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>请选择保存路径！</source>
        <translation>¡Elija una ruta de guardado!</translation>
    </message>
    <message>
        <source>公司名称为空，是否继续？</source>
        <translation>El nombre de la empresa está vacío. ¿Continuar?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>公司名字输入过长，请重新输入！</source>
        <translation>El nombre de la empresa es demasiado largo. ¡Vuelva a introducirlo!</translation>
    </message>
    <message>
        <source>公司logo为空，是否继续？</source>
        <translation>El logotipo de la empresa está vacío. ¿Continuar?</translation>
    </message>
    <message>
        <source>正在导出设备及屏体信息，请稍候。</source>
        <translation>Exportando los dispositivos y pantallas, espere.</translation>
    </message>
    <message>
        <source>已导出到目录</source>
        <translation>Exportado a </translation>
    </message>
    <message>
        <source>设备关系表导出失败</source>
        <translation>No se pudieron exportar las tablas de dispositivos</translation>
    </message>
    <message>
        <source>屏体图导出失败</source>
        <translation>No se pudieron exportar las imágenes de pantalla</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Dispositivos</translation>
    </message>
    <message>
        <source>屏幕</source>
        <translation>Pantalla </translation>
    </message>
    <message>
        <source>导出图片已超出限定尺寸5000*5000，将被压缩处理，是否继续？</source>
        <translation>: la imagen supera 5000*5000 y se reducirá. ¿Continuar?</translation>
    </message>
    <message>
        <source>标题 : </source>
        <translation>Título : </translation>
    </message>
    <message>
        <source>日期 : </source>
        <translation>Fecha : </translation>
    </message>
    <message>
        <source>注：</source>
        <translation>Notas:</translation>
    </message>
    <message>
        <source>C-发送卡序号</source>
        <translation>C - tarjeta emisora</translation>
    </message>
    <message>
        <source>P-网口序号</source>
        <translation>P - puerto de salida</translation>
    </message>
    <message>
        <source>RV-接收卡序号</source>
        <translation>RV - tarjeta receptora</translation>
    </message>
    <message>
        <source>A-旋转角度</source>
        <translation>A - ángulo de rotación</translation>
    </message>
    <message>
        <source>WH-箱体大小</source>
        <translation>WH - tamaño del gabinete</translation>
    </message>
    <message>
        <source>压缩比例</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>屏体带载：</source>
        <translation>Carga de pantalla: </translation>
    </message>
    <message>
        <source>实际带载像素点：</source>
        <translation>Píxeles cargados: </translation>
    </message>
    <message>
        <source>实际带载像素宽：</source>
        <translation>Ancho cargado: </translation>
    </message>
    <message>
        <source>实际带载像素高：</source>
        <translation>Alto cargado: </translation>
    </message>
    <message>
        <source>电压：</source>
        <translation>Voltaje: </translation>
    </message>
    <message>
        <source>重量：</source>
        <translation>Peso: </translation>
    </message>
    <message>
        <source>尺寸：</source>
        <translation>Tamaño: </translation>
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
        <translation>El programa terminó de forma inesperada</translation>
    </message>
    <message>
        <source>程序异常退出，崩溃报告已保存到：</source>
        <translation>El programa terminó de forma inesperada. El informe de fallo se guardó en:</translation>
    </message>
    <message>
        <source>程序：%1  版本：%2  启动时间：%3</source>
        <translation>Programa: %1  Versión: %2  Inicio: %3</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>GraphicalHotBackup</name>
    <message>
        <source>热备份</source>
        <translation>Respaldo en caliente</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>自适应</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>删除所有设备</source>
        <translation>Eliminar todos los dispositivos</translation>
    </message>
    <message>
        <source>删除所有数据</source>
        <translation>Eliminar todos los datos</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Dispositivos</translation>
    </message>
    <message>
        <source>备注：</source>
        <translation>Leyenda:</translation>
    </message>
    <message>
        <source>高级模式</source>
        <translation>Modo avanzado</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>提示：同一个端口的设备才能进行设备间备份</source>
        <translation>Nota: solo los dispositivos del mismo puerto pueden respaldarse entre sí</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Maximizar</translation>
    </message>
    <message>
        <source>向下还原</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>部分备份信息无法图形显示，应用时保持不变。</source>
        <translation>Algunas entradas de respaldo no se pueden dibujar; al aplicar se mantienen sin cambios.</translation>
    </message>
    <message>
        <source>主网口掉线</source>
        <translation>Puerto principal desconectado</translation>
    </message>
    <message>
        <source>备份网口启用</source>
        <translation>Puerto de respaldo en uso</translation>
    </message>
    <message>
        <source>主备份设备</source>
        <translation>Dispositivo principal</translation>
    </message>
    <message>
        <source>从备份设备</source>
        <translation>Dispositivo secundario</translation>
    </message>
    <message>
        <source>正在刷新网口状态，请稍候。</source>
        <translation>Actualizando el estado de los puertos, espere.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>编辑区无设备！</source>
        <translation>¡No hay ningún dispositivo en el área de edición!</translation>
    </message>
    <message>
        <source>是否删除所有设备？</source>
        <translation>¿Eliminar todos los dispositivos?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>设备未备份，无备份数据！</source>
        <translation>Los dispositivos no están respaldados; ¡no hay datos de respaldo!</translation>
    </message>
    <message>
        <source>是否清除所有备份数据？</source>
        <translation>¿Borrar todos los datos de respaldo?</translation>
    </message>
</context>
<context>
    <name>HelpToolWidget</name>
    <message>
        <source>测试工具</source>
        <translation>Herramienta de prueba</translation>
    </message>
    <message>
        <source>用户手册</source>
        <translation>Manual de usuario</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>Acerca de</translation>
    </message>
</context>
<context>
    <name>HotBackUpDialog</name>
    <message>
        <source>热备份</source>
        <translation>Respaldo en caliente</translation>
    </message>
    <message>
        <source>通信口</source>
        <translation>Puerto com.</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Vaciar</translation>
    </message>
    <message>
        <source>主发送卡序号</source>
        <translation>N.º tarjeta principal</translation>
    </message>
    <message>
        <source>主网口序号</source>
        <translation>N.º puerto principal</translation>
    </message>
    <message>
        <source>备份发送卡序号</source>
        <translation>N.º tarjeta respaldo</translation>
    </message>
    <message>
        <source>备份网口序号</source>
        <translation>N.º puerto respaldo</translation>
    </message>
    <message>
        <source>双击编辑</source>
        <translation>Doble clic para editar</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>简洁模式</source>
        <translation>Modo simple</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>无选中项！</source>
        <translation>¡No hay nada seleccionado!</translation>
    </message>
    <message>
        <source>是否删除选中项？</source>
        <translation>¿Eliminar los elementos seleccionados?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>是否清空当前热备份信息？</source>
        <translation>¿Borrar la información actual de respaldo en caliente?</translation>
    </message>
    <message>
        <source>第%1行：%2</source>
        <translation>Fila %1: %2</translation>
    </message>
    <message>
        <source>通信口%1的修改尚未应用，请切换到该通信口后再应用。</source>
        <translation>Los cambios del puerto com. %1 aún no se han aplicado; cambie a ese puerto y aplíquelos.</translation>
    </message>
</context>
<context>
    <name>HotBackUpGuiderWidget</name>
    <message>
        <source>上一张</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>下一张</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>下次不再提示</source>
        <translation>No volver a mostrar</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Siguiente paso</translation>
    </message>
    <message>
        <source>添加设备</source>
        <translation>Añadir dispositivos</translation>
    </message>
    <message>
        <source>点击左侧设备区设备条，添加至右侧编辑区。</source>
        <translation>Haga clic en una barra de dispositivo del área de la izquierda para añadirlo al área de edición de la derecha.</translation>
    </message>
    <message>
        <source>设备内备份</source>
        <translation>Respaldo dentro de un dispositivo</translation>
    </message>
    <message>
        <source>点击右侧编辑区设备右上角备份按钮，进入设备内备份状态。</source>
        <translation>Haga clic en el botón de respaldo, arriba a la derecha de un dispositivo del área de edición, para respaldar puertos dentro de ese dispositivo.</translation>
    </message>
    <message>
        <source>设备内备份2</source>
        <translation>Respaldo dentro de un dispositivo (2)</translation>
    </message>
    <message>
        <source>将设备编辑区网口图标拖动至当前设备备份区域，进入设备内备份状态。</source>
        <translation>Arrastre un icono de puerto de un dispositivo del área de edición al área de respaldo del mismo dispositivo para respaldar puertos dentro de él.</translation>
    </message>
    <message>
        <source>设备间备份</source>
        <translation>Respaldo entre dispositivos</translation>
    </message>
    <message>
        <source>将右侧编辑区一设备拖拽至同一通信口下其它设备上，进入设备间备份状态。</source>
        <translation>Arrastre un dispositivo del área de edición sobre otro dispositivo del mismo puerto de comunicación para respaldar entre dispositivos.</translation>
    </message>
    <message>
        <source>设备间备份2</source>
        <translation>Respaldo entre dispositivos (2)</translation>
    </message>
    <message>
        <source>将设备编辑区网口图标拖动至同一通信口下其它设备上，进入设备间备份状态。</source>
        <translation>Arrastre un icono de puerto de un dispositivo del área de edición sobre otro dispositivo del mismo puerto de comunicación para respaldar entre dispositivos.</translation>
    </message>
    <message>
        <source>切换主从设备状态</source>
        <translation>Cambiar principal y secundario</translation>
    </message>
    <message>
        <source>点击右侧编辑区设备右侧切换按钮，设置单独为主或单独为从。</source>
        <translation>Haga clic en el botón de cambio, a la derecha de un dispositivo del área de edición, para dejarlo solo como principal o solo como secundario.</translation>
    </message>
</context>
<context>
    <name>HotBackupDeviceWidget</name>
    <message>
        <source>备份</source>
        <translation>Respaldo</translation>
    </message>
    <message>
        <source>删除设备</source>
        <translation>Eliminar dispositivo</translation>
    </message>
    <message>
        <source>设为主设备</source>
        <translation>Definir como dispositivo principal</translation>
    </message>
    <message>
        <source>取消备份</source>
        <translation>Cancelar respaldo</translation>
    </message>
    <message>
        <source>（已配屏）</source>
        <translation>(pantalla configurada)</translation>
    </message>
    <message>
        <source>设为从设备</source>
        <translation>Definir como dispositivo secundario</translation>
    </message>
    <message>
        <source>Port Name: </source>
        <translation>Nombre de puerto: </translation>
    </message>
    <message>
        <source>Device ID: </source>
        <translation>ID de dispositivo: </translation>
    </message>
    <message>
        <source>BackUp PortID: </source>
        <translation>ID de puerto de respaldo: </translation>
    </message>
</context>
<context>
    <name>HotBackupExchangeItem</name>
    <message>
        <source>主设备的网口已配屏，它只能做主设备：主从不能交换。</source>
        <translation>El dispositivo maestro alimenta una pantalla por sus puertos y solo puede ser maestro: no se pueden intercambiar maestro y esclavo.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>HotBackupRowRules</name>
    <message>
        <source>设备不存在!</source>
        <translation>¡El dispositivo no existe!</translation>
    </message>
    <message>
        <source>只能输入数字!</source>
        <translation>¡Introduzca solo dígitos!</translation>
    </message>
    <message>
        <source>主发送卡不存在!</source>
        <translation>¡La tarjeta emisora principal no existe!</translation>
    </message>
    <message>
        <source>备份发送卡不存在!</source>
        <translation>¡La tarjeta emisora de respaldo no existe!</translation>
    </message>
    <message>
        <source>主网口信息不能与备份网口信息相同!</source>
        <translation>¡El puerto principal debe ser distinto del puerto de respaldo!</translation>
    </message>
    <message>
        <source>主网口序号已超过主发送卡网口总数!</source>
        <translation>¡El número de puerto principal supera el número de puertos de la tarjeta emisora principal!</translation>
    </message>
    <message>
        <source>备份网口序号已超过备份发送卡网口总数!</source>
        <translation>¡El número de puerto de respaldo supera el número de puertos de la tarjeta emisora de respaldo!</translation>
    </message>
    <message>
        <source>网口数为1的发送卡不能备份!</source>
        <translation>¡Una tarjeta emisora con un solo puerto no puede participar en un respaldo!</translation>
    </message>
    <message>
        <source>备份网口已配屏!</source>
        <translation>¡El puerto de respaldo ya tiene gabinetes!</translation>
    </message>
    <message>
        <source>该冗余信息已存在，请重新填写!</source>
        <translation>Esta entrada de redundancia ya existe; ¡introdúzcala de nuevo!</translation>
    </message>
    <message>
        <source>备份发送卡不能作为主发送卡!</source>
        <translation>¡Una tarjeta emisora de respaldo no puede ser tarjeta emisora principal!</translation>
    </message>
    <message>
        <source>主发送卡不能作为备份发送卡!</source>
        <translation>¡Una tarjeta emisora principal no puede ser tarjeta emisora de respaldo!</translation>
    </message>
    <message>
        <source>主网口信息已在列表中!</source>
        <translation>¡El puerto principal ya está en la lista!</translation>
    </message>
    <message>
        <source>备份网口信息已在列表中!</source>
        <translation>¡El puerto de respaldo ya está en la lista!</translation>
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
        <translation>Tono</translation>
    </message>
    <message>
        <source>饱和度</source>
        <translation>Saturación</translation>
    </message>
</context>
<context>
    <name>LanguageSelectedDialog</name>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Idioma</translation>
    </message>
</context>
<context>
    <name>LineEdit</name>
    <message>
        <source>提示：不支持此键作为快捷键.</source>
        <translation>Nota: esta tecla no se admite como atajo.</translation>
    </message>
    <message>
        <source>提示：此键重复设置.</source>
        <translation>Nota: esta tecla ya está asignada.</translation>
    </message>
</context>
<context>
    <name>LoadingDialog</name>
    <message>
        <source>loading...</source>
        <translation>cargando...</translation>
    </message>
    <message>
        <source>版权所有 © Tessmate。保留所有权利。</source>
        <translation>Copyright © Tessmate. Todos los derechos reservados.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>高级</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>监控</source>
        <translation>Monitorización</translation>
    </message>
    <message>
        <source>正常显示</source>
        <translation>Visualización normal</translation>
    </message>
    <message>
        <source>红色</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>绿色</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>蓝色</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>白色</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>横线</source>
        <translation>Líneas horizontales</translation>
    </message>
    <message>
        <source>竖线</source>
        <translation>Líneas verticales</translation>
    </message>
    <message>
        <source>斜线</source>
        <translation>Líneas oblicuas</translation>
    </message>
    <message>
        <source>256灰度</source>
        <translation>256 niveles de gris</translation>
    </message>
    <message>
        <source>老化</source>
        <translation>Envejecimiento</translation>
    </message>
    <message>
        <source>冻结画面</source>
        <translation>Congelar imagen</translation>
    </message>
    <message>
        <source>黑屏</source>
        <translation>Pantalla negra</translation>
    </message>
    <message>
        <source>工程</source>
        <translation>Proyecto</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>正视图</source>
        <translation>Vista frontal</translation>
    </message>
    <message>
        <source>背视图</source>
        <translation>Vista trasera</translation>
    </message>
    <message>
        <source>带载正常</source>
        <translation>Carga normal</translation>
    </message>
    <message>
        <source>输出口</source>
        <translation>Puerto de salida</translation>
    </message>
    <message>
        <source>屏幕</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>关闭校正</source>
        <translation>Corrección desactivada</translation>
    </message>
    <message>
        <source>色度校正</source>
        <translation>Corrección de cromaticidad</translation>
    </message>
    <message>
        <source>亮度校正</source>
        <translation>Corrección de brillo</translation>
    </message>
    <message>
        <source>此功能尚未提供。</source>
        <translation>Esta función aún no está disponible.</translation>
    </message>
    <message>
        <source>添加设备</source>
        <translation>Añadir dispositivos</translation>
    </message>
    <message>
        <source>清除所有设备</source>
        <translation>Borrar todos los dispositivos</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>没有选择箱体，不能创建工程。</source>
        <translation>No hay ningún gabinete seleccionado; no se puede crear el proyecto.</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>当前屏已禁止编辑，不能添加箱体。</source>
        <translation>La edición de esta pantalla está bloqueada; no se pueden añadir gabinetes.</translation>
    </message>
    <message>
        <source>画布</source>
        <translation>Lienzo</translation>
    </message>
    <message>
        <source>个输出口超出带载</source>
        <translation> puertos de salida con sobrecarga</translation>
    </message>
    <message>
        <source>箱体管理</source>
        <translation>Gabinetes</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>批量添加</source>
        <translation>Añadir en lote</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Maximizar</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>向下还原</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>校正类型</source>
        <translation>Tipo de corrección</translation>
    </message>
    <message>
        <source>最多只能创建256个屏幕。</source>
        <translation>Se pueden crear como máximo 256 pantallas.</translation>
    </message>
    <message>
        <source>屏幕 </source>
        <translation>Pantalla </translation>
    </message>
    <message>
        <source>是否要删除</source>
        <translation>Eliminar </translation>
    </message>
    <message>
        <source>是</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>行数：</source>
        <translation>Filas:</translation>
    </message>
    <message>
        <source>列数：</source>
        <translation>Columnas:</translation>
    </message>
    <message>
        <source>大小：</source>
        <translation>Tamaño:</translation>
    </message>
    <message>
        <source>在线设备不足，部分箱体未连线。</source>
        <translation>No hay suficientes dispositivos en línea; algunos gabinetes no están cableados.</translation>
    </message>
    <message>
        <source>程序启动失败!</source>
        <translation>¡No se pudo iniciar el programa!</translation>
    </message>
    <message>
        <source>没有找到计算器程序!</source>
        <translation>¡No se encontró ninguna calculadora!</translation>
    </message>
    <message>
        <source>测试工具不存在!</source>
        <translation>¡La herramienta de prueba no existe!</translation>
    </message>
    <message>
        <source>帮助文档不存在!</source>
        <translation>¡El manual de usuario no existe!</translation>
    </message>
    <message>
        <source>打开帮助文档失败!</source>
        <translation>¡No se pudo abrir el manual de usuario!</translation>
    </message>
    <message>
        <source>通信设置</source>
        <translation>Comunicación</translation>
    </message>
    <message>
        <source>账户设置</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>用户手册</source>
        <translation>Manual de usuario</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>设备已变更，请重新连接，重新连接请单击此处，取消请关闭。</source>
        <translation>Los dispositivos han cambiado. Haga clic aquí para reconectar o cierre para cancelar.</translation>
    </message>
    <message>
        <source>设备同一网口下的接收卡，不能设置在不同的显示屏中!</source>
        <translation>¡Las tarjetas receptoras de un mismo puerto de salida de un dispositivo no pueden estar en pantallas distintas!</translation>
    </message>
    <message>
        <source>请配置显示屏</source>
        <translation>Configure una pantalla</translation>
    </message>
    <message>
        <source>固件操作正在进行，请稍候</source>
        <translation>Hay una operación de firmware en curso, espere</translation>
    </message>
    <message>
        <source>未选中要回读固件程序版本信息的箱体</source>
        <translation>No hay ningún gabinete seleccionado para leer la versión del firmware</translation>
    </message>
    <message>
        <source>固件程序版本信息回读只支持单个箱体操作</source>
        <translation>La lectura de la versión del firmware solo funciona con un gabinete</translation>
    </message>
    <message>
        <source>所选箱体未连线，不能进行固件操作</source>
        <translation>El gabinete seleccionado no está cableado; no es posible operar con el firmware</translation>
    </message>
    <message>
        <source>正在回读接收卡固件版本信息，请稍侯...</source>
        <translation>Leyendo la versión del firmware de la tarjeta receptora, espere...</translation>
    </message>
    <message>
        <source>固件程序版本信息回读成功</source>
        <translation>Versión del firmware leída correctamente</translation>
    </message>
    <message>
        <source>固件程序版本信息回读失败</source>
        <translation>Error al leer la versión del firmware</translation>
    </message>
    <message>
        <source>未选中要回读固件程序的箱体</source>
        <translation>No hay ningún gabinete seleccionado para leer el firmware</translation>
    </message>
    <message>
        <source>固件程序回读只支持单个箱体操作</source>
        <translation>La lectura del firmware solo funciona con un gabinete</translation>
    </message>
    <message>
        <source>当前接收卡不支持固件程序回读</source>
        <translation>La tarjeta receptora actual no admite la lectura del firmware</translation>
    </message>
    <message>
        <source>保存固件程序</source>
        <translation>Guardar programa de firmware</translation>
    </message>
    <message>
        <source>接收卡固件程序回读成功</source>
        <translation>Firmware de la tarjeta receptora leído correctamente</translation>
    </message>
    <message>
        <source>固件程序共%1个文件，当前回读第%2个，回读进度：%3%</source>
        <translation>Firmware de %1 archivos: leyendo el archivo %2, progreso %3%</translation>
    </message>
    <message>
        <source>固件程序共%1个文件，当前升级第%2个，升级进度：%3%</source>
        <translation>Firmware de %1 archivos: actualizando el archivo %2, progreso %3%</translation>
    </message>
    <message>
        <source>接收卡固件程序回读失败</source>
        <translation>Error al leer el firmware de la tarjeta receptora</translation>
    </message>
    <message>
        <source>未选中箱体</source>
        <translation>Ningún gabinete seleccionado</translation>
    </message>
    <message>
        <source>当前操作只支持单个箱体</source>
        <translation>Esta operación solo funciona con un gabinete</translation>
    </message>
    <message>
        <source>接收卡序列号回读成功</source>
        <translation>Número de serie de la tarjeta receptora leído correctamente</translation>
    </message>
    <message>
        <source>接收卡序列号回读失败</source>
        <translation>Error al leer el número de serie de la tarjeta receptora</translation>
    </message>
    <message>
        <source>未选中要升级固件程序的箱体</source>
        <translation>No hay ningún gabinete seleccionado para actualizar el firmware</translation>
    </message>
    <message>
        <source>当前选择路径文件为空或者路径有误</source>
        <translation>La ruta seleccionada está vacía o es incorrecta</translation>
    </message>
    <message>
        <source>当前选择程序包不匹配</source>
        <translation>El paquete de programa seleccionado no coincide</translation>
    </message>
    <message>
        <source>接收卡固件程序更新失败</source>
        <translation>Error al actualizar el firmware de la tarjeta receptora</translation>
    </message>
    <message>
        <source>接收卡固件程序更新成功</source>
        <translation>Firmware de la tarjeta receptora actualizado correctamente</translation>
    </message>
    <message>
        <source>设备正在刷新中，请稍等</source>
        <translation>Actualizando el dispositivo, espere</translation>
    </message>
    <message>
        <source>正在读取硬件信息...</source>
        <translation>Leyendo información del hardware...</translation>
    </message>
    <message>
        <source>刷新设备数据失败！</source>
        <translation>¡Error al actualizar los datos del dispositivo!</translation>
    </message>
    <message>
        <source>鼠标滚动可操作</source>
        <translation>Desplácese con la rueda del ratón</translation>
    </message>
    <message>
        <source>正在重新连接设备...</source>
        <translation>Reconectando dispositivos...</translation>
    </message>
    <message>
        <source>重新连接设备失败！</source>
        <translation>¡Error al reconectar los dispositivos!</translation>
    </message>
    <message>
        <source>重新连接设备成功。</source>
        <translation>Dispositivos reconectados.</translation>
    </message>
    <message>
        <source>是否要删除离线设备？</source>
        <translation>¿Eliminar el dispositivo sin conexión?</translation>
    </message>
    <message>
        <source>是否要删除所有离线设备？</source>
        <translation>¿Eliminar todos los dispositivos sin conexión?</translation>
    </message>
    <message>
        <source>实时数据发送失败!</source>
        <translation>¡Error al enviar los datos en tiempo real!</translation>
    </message>
    <message>
        <source>设备同一网口下的接收卡,不能设置在不同的显示屏中,实时数据发送失败!</source>
        <translation>Las tarjetas receptoras de un mismo puerto de salida de un dispositivo no pueden estar en pantallas distintas; ¡error en el envío en tiempo real!</translation>
    </message>
    <message>
        <source>发送并固化备份信息到硬件成功!</source>
        <translation>¡La información de respaldo se envió al hardware y se guardó!</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>发送并固化备份信息到硬件失败!</source>
        <translation>¡Error al enviar la información de respaldo al hardware y guardarla!</translation>
    </message>
    <message>
        <source>维修模式关闭失败</source>
        <translation>Error al cerrar el modo de mantenimiento</translation>
    </message>
    <message>
        <source>维修模式打开失败</source>
        <translation>Error al abrir el modo de mantenimiento</translation>
    </message>
    <message>
        <source>所选箱体的接收卡不支持旋转。</source>
        <translation>Las tarjetas receptoras de los gabinetes seleccionados no admiten rotación.</translation>
    </message>
    <message>
        <source>正在修改接收卡角度，请稍候。</source>
        <translation>Cambiando el ángulo de la tarjeta receptora, espere.</translation>
    </message>
    <message>
        <source>接收卡角度修改成功</source>
        <translation>Ángulo de la tarjeta receptora cambiado</translation>
    </message>
    <message>
        <source>接收卡角度修改失败</source>
        <translation>Error al cambiar el ángulo de la tarjeta receptora</translation>
    </message>
    <message>
        <source>无在线设备或未选择设备。</source>
        <translation>Ningún dispositivo en línea o ningún dispositivo seleccionado.</translation>
    </message>
    <message>
        <source>恢复到出厂设置后，屏幕和冗余信息需要重新配置。</source>
        <translation>Tras restaurar los valores de fábrica, hay que volver a configurar la pantalla y la redundancia.</translation>
    </message>
    <message>
        <source>是否返回 </source>
        <translation>Restaurar </translation>
    </message>
    <message>
        <source> 的出厂设置?</source>
        <translation> a sus valores de fábrica?</translation>
    </message>
    <message>
        <source>设备不在线，不能恢复出厂设置。</source>
        <translation>El dispositivo está sin conexión; no se pueden restaurar sus valores de fábrica.</translation>
    </message>
    <message>
        <source>设备正在进行恢复出厂设置操作，请稍候。</source>
        <translation>El dispositivo está restaurando sus valores de fábrica, espere.</translation>
    </message>
    <message>
        <source>返回出厂设置成功!</source>
        <translation>¡Valores de fábrica restaurados!</translation>
    </message>
    <message>
        <source>返回出厂设置失败!</source>
        <translation>¡Error al restaurar los valores de fábrica!</translation>
    </message>
    <message>
        <source>K-Relay不支持当前设备的设置!</source>
        <translation>¡K-Relay no admite los ajustes del dispositivo actual!</translation>
    </message>
    <message>
        <source>K-Relay不支持当前设备的离线设置!</source>
        <translation>¡K-Relay no admite los ajustes sin conexión del dispositivo actual!</translation>
    </message>
    <message>
        <source>监控服务未响应，稍后将自动重试连接。</source>
        <translation>El servicio de monitorización no responde; la conexión se reintentará automáticamente.</translation>
    </message>
    <message>
        <source>监控服务已退出，正在重新启动。</source>
        <translation>El servicio de monitorización se ha cerrado; se está reiniciando.</translation>
    </message>
    <message>
        <source>监控数据不是实时的，最后刷新于 %1。</source>
        <translation>Los valores de monitorización no son en tiempo real; última actualización a las %1.</translation>
    </message>
    <message>
        <source>监控服务已有 %1 秒没有送来数据（超过两个刷新周期）。</source>
        <translation>El servicio de monitorización no ha enviado datos desde hace %1 s (más de dos ciclos de actualización).</translation>
    </message>
    <message>
        <source>监控配置信息保存成功！</source>
        <translation>¡Configuración de monitorización guardada!</translation>
    </message>
    <message>
        <source>监控配置信息保存失败！</source>
        <translation>¡Error al guardar la configuración de monitorización!</translation>
    </message>
    <message>
        <source>正在刷新：</source>
        <translation>Actualizando: </translation>
    </message>
    <message>
        <source>通信口</source>
        <translation>Puerto de comunicación</translation>
    </message>
    <message>
        <source>设备序号</source>
        <translation>Número de dispositivo</translation>
    </message>
    <message>
        <source>输出口序号</source>
        <translation>Número de puerto de salida</translation>
    </message>
    <message>
        <source>接收卡序号</source>
        <translation>Número de tarjeta receptora</translation>
    </message>
    <message>
        <source>工程文件</source>
        <translation>Archivo de proyecto</translation>
    </message>
    <message>
        <source>保存工程失败。</source>
        <translation>No se pudo guardar el proyecto.</translation>
    </message>
    <message>
        <source>工程名称不能用作文件名：</source>
        <translation>El nombre del proyecto no se puede usar como nombre de archivo: </translation>
    </message>
    <message>
        <source>工程文件夹不存在：</source>
        <translation>La carpeta del proyecto no existe: </translation>
    </message>
    <message>
        <source>无法创建工作文件夹。</source>
        <translation>No se puede crear la carpeta de trabajo.</translation>
    </message>
    <message>
        <source>工程文件无法写入：</source>
        <translation>No se puede escribir el archivo de proyecto: </translation>
    </message>
    <message>
        <source>原文件未改变。</source>
        <translation>El archivo anterior no ha cambiado.</translation>
    </message>
    <message>
        <source>工程已保存：</source>
        <translation>Proyecto guardado: </translation>
    </message>
    <message>
        <source>工程文件不存在</source>
        <translation>El archivo de proyecto no existe</translation>
    </message>
    <message>
        <source>工程文件无法打开：</source>
        <translation>No se puede abrir el archivo de proyecto: </translation>
    </message>
    <message>
        <source>文件名不能用作工程名称。</source>
        <translation>El nombre de archivo no se puede usar como nombre de proyecto.</translation>
    </message>
    <message>
        <source>底层通讯服务未正常连接，只允许离线设计.</source>
        <translation>El servicio de comunicación no está conectado; solo se permite el diseño sin conexión.</translation>
    </message>
    <message>
        <source>选择打开方式</source>
        <translation>Elija cómo abrir el proyecto</translation>
    </message>
    <message>
        <source>在线打开</source>
        <translation>Abrir en línea</translation>
    </message>
    <message>
        <source>离线打开</source>
        <translation>Abrir sin conexión</translation>
    </message>
    <message>
        <source>是否保存当前项目?</source>
        <translation>¿Guardar el proyecto actual?</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>是否保存当前项目？</source>
        <translation>¿Guardar el proyecto actual?</translation>
    </message>
    <message>
        <source>文件无法写入：</source>
        <translation>No se puede escribir el archivo: </translation>
    </message>
    <message>
        <source>箱体文件无法复制：</source>
        <translation>No se puede copiar el archivo de tipo de gabinete: </translation>
    </message>
    <message>
        <source>屏幕无法保存：</source>
        <translation>No se puede guardar la pantalla: </translation>
    </message>
    <message>
        <source>压缩文件中没有工程记录（.kdcfg）。</source>
        <translation>El archivo comprimido no contiene registro de proyecto (.kdcfg).</translation>
    </message>
    <message>
        <source>工程记录无法读取：</source>
        <translation>No se puede leer el registro de proyecto: </translation>
    </message>
    <message>
        <source>屏幕文件名无效：</source>
        <translation>Nombre de archivo de pantalla no válido: </translation>
    </message>
    <message>
        <source>屏幕文件不存在：</source>
        <translation>El archivo de pantalla no existe: </translation>
    </message>
    <message>
        <source>屏幕文件无法读取：</source>
        <translation>No se puede leer el archivo de pantalla: </translation>
    </message>
    <message>
        <source>保存接收卡配置文件</source>
        <translation>Guardar archivo de configuración de tarjeta receptora</translation>
    </message>
    <message>
        <source>接收卡配置文件</source>
        <translation>Archivo de configuración de tarjeta receptora</translation>
    </message>
    <message>
        <source>正在读取接收卡参数，请稍候。</source>
        <translation>Leyendo los parámetros de la tarjeta receptora, espere.</translation>
    </message>
    <message>
        <source>读取参数成功</source>
        <translation>Parámetros leídos</translation>
    </message>
    <message>
        <source>读取参数失败</source>
        <translation>Error al leer los parámetros</translation>
    </message>
    <message>
        <source>无在线设备.</source>
        <translation>Ningún dispositivo en línea.</translation>
    </message>
    <message>
        <source>是否要更新硬件中的屏体数据到编辑区?</source>
        <translation>¿Actualizar el área de edición con los datos de pantalla del hardware?</translation>
    </message>
    <message>
        <source>是否保存编辑区的数据到文件？</source>
        <translation>¿Guardar los datos del área de edición en un archivo?</translation>
    </message>
    <message>
        <source>发送EDID</source>
        <translation>Enviar EDID</translation>
    </message>
    <message>
        <source>切换源</source>
        <translation>Cambiar fuente</translation>
    </message>
    <message>
        <source>设置音频源</source>
        <translation>Definir fuente de audio</translation>
    </message>
    <message>
        <source>设置色调</source>
        <translation>Definir tono</translation>
    </message>
    <message>
        <source>设置饱和度</source>
        <translation>Definir saturación</translation>
    </message>
    <message>
        <source>设置对比度</source>
        <translation>Definir contraste</translation>
    </message>
    <message>
        <source>设置截取缩放</source>
        <translation>Definir recorte y escalado</translation>
    </message>
    <message>
        <source>读取发送卡参数</source>
        <translation>Leer parámetros de tarjeta emisora</translation>
    </message>
    <message>
        <source>读取EDID</source>
        <translation>Leer EDID</translation>
    </message>
    <message>
        <source>设置DVI偏移X</source>
        <translation>Definir desplazamiento DVI X</translation>
    </message>
    <message>
        <source>设置DVI偏移Y</source>
        <translation>Definir desplazamiento DVI Y</translation>
    </message>
    <message>
        <source>设置全局亮度</source>
        <translation>Definir brillo global</translation>
    </message>
    <message>
        <source>设置红色亮度</source>
        <translation>Definir brillo del rojo</translation>
    </message>
    <message>
        <source>设置绿色亮度</source>
        <translation>Definir brillo del verde</translation>
    </message>
    <message>
        <source>设置蓝色亮度</source>
        <translation>Definir brillo del azul</translation>
    </message>
    <message>
        <source>设置电流增益</source>
        <translation>Definir ganancia de corriente</translation>
    </message>
    <message>
        <source>设置Gamma</source>
        <translation>Definir gamma</translation>
    </message>
    <message>
        <source>设置读取接收卡参数</source>
        <translation>Definir o leer parámetros de tarjeta receptora</translation>
    </message>
    <message>
        <source>设置发送卡保存命令</source>
        <translation>Orden de guardado de tarjeta emisora</translation>
    </message>
    <message>
        <source>设置接收卡保存命令</source>
        <translation>Orden de guardado de tarjeta receptora</translation>
    </message>
    <message>
        <source>设置测试画面</source>
        <translation>Definir patrón de prueba</translation>
    </message>
    <message>
        <source>设置Mapping</source>
        <translation>Definir Mapping</translation>
    </message>
    <message>
        <source>设置18位模式</source>
        <translation>Definir modo de 18 bits</translation>
    </message>
    <message>
        <source>设置CrispView</source>
        <translation>Definir CrispView</translation>
    </message>
    <message>
        <source>设置色温</source>
        <translation>Definir temperatura de color</translation>
    </message>
    <message>
        <source>%1-成功！</source>
        <translation>%1: ¡con éxito!</translation>
    </message>
    <message>
        <source>%1-失败！</source>
        <translation>%1: ¡falló!</translation>
    </message>
    <message>
        <source>无在线设备，不允许固化!</source>
        <translation>Ningún dispositivo en línea; ¡no se permite consolidar!</translation>
    </message>
    <message>
        <source>正在保存硬件信息，请稍后...</source>
        <translation>Guardando información del hardware, espere...</translation>
    </message>
    <message>
        <source>固化成功！</source>
        <translation>¡Consolidado!</translation>
    </message>
    <message>
        <source>固化失败！</source>
        <translation>¡Error al consolidar!</translation>
    </message>
    <message>
        <source>是否进行设备匹配?</source>
        <translation>¿Emparejar dispositivos?</translation>
    </message>
    <message>
        <source>未检测到接入设备，终止发送!</source>
        <translation>No se detectó ningún dispositivo conectado; ¡envío detenido!</translation>
    </message>
    <message>
        <source>无数据发送!</source>
        <translation>¡No hay datos que enviar!</translation>
    </message>
    <message>
        <source>设备无响应</source>
        <translation>El dispositivo no responde</translation>
    </message>
    <message>
        <source>屏体信息发送失败!</source>
        <translation>¡Error al enviar la información de pantalla!</translation>
    </message>
    <message>
        <source>无在线设备，不允许发送!</source>
        <translation>Ningún dispositivo en línea; ¡no se permite enviar!</translation>
    </message>
    <message>
        <source>发送卡:</source>
        <translation>Tarjeta emisora:</translation>
    </message>
    <message>
        <source>离线，不允许发送!</source>
        <translation> está sin conexión; no se permite enviar!</translation>
    </message>
    <message>
        <source>网口:</source>
        <translation>Puerto de red:</translation>
    </message>
    <message>
        <source>同轴口:</source>
        <translation>Puerto coaxial:</translation>
    </message>
    <message>
        <source>超出带载能力，是否继续？</source>
        <translation> supera la capacidad de carga; ¿continuar?</translation>
    </message>
    <message>
        <source>是否发送接收卡配置文件？</source>
        <translation>¿Enviar los archivos de configuración de tarjeta receptora?</translation>
    </message>
    <message>
        <source>正在发送屏体信息，请稍候。</source>
        <translation>Enviando la información de pantalla, espere.</translation>
    </message>
    <message>
        <source>热备份设置失败</source>
        <translation>Error al aplicar el respaldo en caliente</translation>
    </message>
    <message>
        <source>屏体信息发送成功!</source>
        <translation>¡Información de pantalla enviada!</translation>
    </message>
    <message>
        <source>离线参数发送失败！</source>
        <translation>¡Error al enviar los parámetros sin conexión!</translation>
    </message>
    <message>
        <source>发送卡</source>
        <translation>Tarjeta emisora </translation>
    </message>
    <message>
        <source>,网口</source>
        <translation>, puerto </translation>
    </message>
    <message>
        <source>已被配置为备份网口</source>
        <translation>se ha configurado como puerto de respaldo</translation>
    </message>
    <message>
        <source>更新参数失败</source>
        <translation>Error al actualizar los parámetros</translation>
    </message>
    <message>
        <source>更新参数失败！</source>
        <translation>¡Error al actualizar los parámetros!</translation>
    </message>
    <message>
        <source>文件不合法，请选择rcfgx文件！</source>
        <translation>El archivo no es válido; ¡elija un archivo rcfgx!</translation>
    </message>
    <message>
        <source>正在更新接收卡参数，请稍候。</source>
        <translation>Actualizando los parámetros de la tarjeta receptora, espere.</translation>
    </message>
    <message>
        <source>更新参数成功</source>
        <translation>Parámetros actualizados</translation>
    </message>
    <message>
        <source>更新参数成功。</source>
        <translation>Parámetros actualizados.</translation>
    </message>
    <message>
        <source>规格不同不支持参数更新</source>
        <translation>No se pueden actualizar juntos gabinetes de especificaciones distintas</translation>
    </message>
    <message>
        <source>该备份数据不支持切换，继续切换，数据会清空，是否继续？</source>
        <translation>Estos datos de respaldo no se pueden cambiar; al cambiar se borran. ¿Continuar?</translation>
    </message>
    <message>
        <source>正在发送备份信息，请稍候。</source>
        <translation>Enviando la información de respaldo, espere.</translation>
    </message>
    <message>
        <source>设备不存在!</source>
        <translation>¡El dispositivo no existe!</translation>
    </message>
    <message>
        <source>正在发送并固化备份信息到硬件，请稍候。</source>
        <translation>Enviando la información de respaldo al hardware y guardándola de forma permanente, espere.</translation>
    </message>
    <message>
        <source>保存成功!</source>
        <translation>¡Guardado!</translation>
    </message>
    <message>
        <source>当前未获取到硬件中的配屏数据，请配屏或执行重连操作.</source>
        <translation>Aún no se ha leído la configuración de pantalla del hardware; configure las pantallas o reconecte.</translation>
    </message>
    <message>
        <source>当前无显示屏可配置，请配置显示屏.</source>
        <translation>No hay ninguna pantalla que configurar; configure una pantalla.</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Restore failure!</source>
        <translation>¡Error al restaurar!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>请配置显示屏!</source>
        <translation>¡Configure una pantalla!</translation>
    </message>
    <message>
        <source>切换校正类型成功！</source>
        <translation>¡Tipo de corrección cambiado!</translation>
    </message>
    <message>
        <source>切换校正类型失败！</source>
        <translation>¡Error al cambiar el tipo de corrección!</translation>
    </message>
    <message>
        <source>接收卡固件程序更新失败：%1张接收卡未应答（%2）</source>
        <translation>Error al actualizar el firmware de la tarjeta receptora: %1 tarjeta(s) no respondieron (%2)</translation>
    </message>
    <message>
        <source>固化失败：%1张接收卡未应答（%2）</source>
        <translation>Error al consolidar: %1 tarjeta(s) receptora(s) no respondieron (%2)</translation>
    </message>
    <message>
        <source>接收卡固件程序更新失败：%1张接收卡的版本不是%2（%3）</source>
        <translation>Error al actualizar el firmware de la tarjeta receptora: %1 tarjeta(s) no indican la versión %2 (%3)</translation>
    </message>
    <message>
        <source>接收卡固件程序更新失败：%1张接收卡的型号尚未读到，未写入任何接收卡（%2）</source>
        <translation>Error al actualizar el firmware de la tarjeta receptora: el modelo de %1 tarjeta(s) aún no se conoce; no se escribió ninguna tarjeta (%2)</translation>
    </message>
    <message>
        <source>接收卡固件程序更新失败：程序包缺少程序文件%1，未写入任何接收卡</source>
        <translation>Error al actualizar el firmware de la tarjeta receptora: al paquete le falta el archivo de programa %1; no se escribió ninguna tarjeta</translation>
    </message>
    <message>
        <source>接收卡固件程序更新失败：程序文件%1无法解密，未写入任何接收卡</source>
        <translation>Error al actualizar el firmware de la tarjeta receptora: el archivo de programa %1 no se puede descifrar; no se escribió ninguna tarjeta</translation>
    </message>
    <message>
        <source>接收卡固件程序更新失败：程序文件%1校验出错，未写入任何接收卡</source>
        <translation>Error al actualizar el firmware de la tarjeta receptora: la comprobación del archivo de programa %1 falló; no se escribió ninguna tarjeta</translation>
    </message>
    <message>
        <source>接收卡固件程序更新成功：已写入%1张接收卡（%2）</source>
        <translation>Firmware de la tarjeta receptora actualizado correctamente: %1 tarjeta(s) escrita(s) (%2)</translation>
    </message>
    <message>
        <source>%1；已写入%2张接收卡（%3）</source>
        <translation>%1; %2 tarjeta(s) escrita(s) (%3)</translation>
    </message>
    <message>
        <source>配置保存失败：%1</source>
        <translation>No se pudo guardar la configuración: %1</translation>
    </message>
    <message>
        <source>设备交接文件保存失败：%1</source>
        <translation>No se pudo guardar el archivo de traspaso del dispositivo: %1</translation>
    </message>
    <message>
        <source>K-Relay参数交接失败：%1</source>
        <translation>No se pudieron transferir los parámetros de K-Relay: %1</translation>
    </message>
    <message>
        <source>命令文件无法写入：%1</source>
        <translation>No se pudo escribir el archivo de órdenes: %1</translation>
    </message>
    <message>
        <source>区域:%1x%2</source>
        <translation>Área:%1x%2</translation>
    </message>
    <message>
        <source>通讯服务恢复后，多批次校正未能恢复%1张接收卡的原设置，它们仍为校正时的设置（Gamma 1.0、亮度 FF、HD 05、校正关闭）：%2</source>
        <translation>El servicio de comunicación ha vuelto, pero la corrección multilote no pudo devolver a %1 tarjetas receptoras sus propios ajustes; conservan los ajustes de la corrección (gamma 1.0, brillo FF, HD 05, corrección desactivada): %2</translation>
    </message>
    <message>
        <source>未知操作</source>
        <translation>Operación desconocida</translation>
    </message>
    <message>
        <source>硬件屏幕</source>
        <translation>Pantallas del hardware</translation>
    </message>
    <message>
        <source>设备基本信息未读到</source>
        <translation>no se leyó la información básica del dispositivo</translation>
    </message>
    <message>
        <source>EDID未读到</source>
        <translation>no se leyó el EDID</translation>
    </message>
    <message>
        <source>EDID的第一个详细时序没有总数，得不出刷新率</source>
        <translation>la primera temporización detallada del EDID no tiene totales; no se obtiene frecuencia de actualización</translation>
    </message>
    <message>
        <source>%1 设备%2：%3</source>
        <translation>%1 dispositivo %2: %3</translation>
    </message>
    <message>
        <source>更新参数未完成：已写入%1张接收卡，%2张接收卡未应答（%3）</source>
        <translation>Parámetros no actualizados del todo: %1 tarjeta(s) receptora(s) escrita(s), %2 tarjeta(s) receptora(s) no respondieron (%3)</translation>
    </message>
</context>
<context>
    <name>MonitorDialogChrome</name>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>MonitorServerPause</name>
    <message>
        <source>监控服务未能暂停（其命令文件无法写入），其轮询可能干扰本次硬件操作。</source>
        <translation>No se pudo pausar el servicio de monitorización (no se pudo escribir su archivo de órdenes); su sondeo puede interferir con esta operación de hardware.</translation>
    </message>
    <message>
        <source>监控服务未能恢复（其命令文件无法写入），监控可能一直暂停。</source>
        <translation>No se pudo reanudar el servicio de monitorización (no se pudo escribir su archivo de órdenes); la monitorización puede quedar en pausa.</translation>
    </message>
</context>
<context>
    <name>MonitorWidget</name>
    <message>
        <source>实时监控</source>
        <translation>Tiempo real</translation>
    </message>
    <message>
        <source>误码率检测</source>
        <translation>Tasa de error</translation>
    </message>
    <message>
        <source>版本信息</source>
        <translation>Versiones</translation>
    </message>
    <message>
        <source>监控配置</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>智能控制</source>
        <translation>Control inteligente</translation>
    </message>
    <message>
        <source>邮件告警</source>
        <translation>Alarma por correo</translation>
    </message>
</context>
<context>
    <name>MultiBatchAdjustDialog</name>
    <message>
        <source>调节方式</source>
        <translation>Modo de ajuste</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>手动调节</source>
        <translation>Ajuste manual</translation>
    </message>
    <message>
        <source>应用文件调节</source>
        <translation>Ajuste por archivo</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>文件类型</source>
        <translation>Tipo de archivo</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>文件路径为空，请重新选择。</source>
        <translation>La ruta del archivo está vacía; elija otra vez.</translation>
    </message>
    <message>
        <source>正在初始化...</source>
        <translation>Inicializando...</translation>
    </message>
    <message>
        <source>正在恢复...</source>
        <translation>Restaurando...</translation>
    </message>
    <message>
        <source>初始化失败。</source>
        <translation>Error al inicializar.</translation>
    </message>
    <message>
        <source>调整文件无法使用：%1</source>
        <translation>No se puede usar el archivo de ajuste: %1</translation>
    </message>
</context>
<context>
    <name>MultiBatchAdjustMainWidget</name>
    <message>
        <source>Correction type switched.</source>
        <translation>Tipo de corrección cambiado.</translation>
    </message>
    <message>
        <source>Failed to switch the correction type.</source>
        <translation>Error al cambiar el tipo de corrección.</translation>
    </message>
    <message>
        <source>MultiBatchAdjust</source>
        <translation>Ajuste multilote</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>WindowSwitch</source>
        <translation>Ventana</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Consolidar</translation>
    </message>
    <message>
        <source>Screen Display</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>Correct Type</source>
        <translation>Tipo de corrección</translation>
    </message>
    <message>
        <source>Main Screen</source>
        <translation>Pantalla principal</translation>
    </message>
    <message>
        <source>Second Screen</source>
        <translation>Segunda pantalla</translation>
    </message>
    <message>
        <source>Correction Off</source>
        <translation>Corrección desactivada</translation>
    </message>
    <message>
        <source>Brightness Correction</source>
        <translation>Corrección de brillo</translation>
    </message>
    <message>
        <source>Chroma Correction</source>
        <translation>Corrección de cromaticidad</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Xml file</source>
        <translation>Archivo XML</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Import failed：invalid xml file!</source>
        <translation>Error al importar: ¡archivo XML no válido!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>¡Error al importar!</translation>
    </message>
    <message>
        <source>Regional data is not correct, please reset!</source>
        <translation>Los datos de área no corresponden a estas pantallas; ¡vuelva a definir las áreas!</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <source>Save sucess!</source>
        <translation>¡Guardado correctamente!</translation>
    </message>
    <message>
        <source>Save fault!</source>
        <translation>¡Error al guardar!</translation>
    </message>
    <message>
        <source>Two batches have the same name.</source>
        <translation>Dos lotes tienen el mismo nombre.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>Tipo de archivo</translation>
    </message>
    <message>
        <source>Save successful!</source>
        <translation>¡Guardado correctamente!</translation>
    </message>
    <message>
        <source>info</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Unable to save the adjusted data!</source>
        <translation>¡No se pueden guardar los datos ajustados!</translation>
    </message>
    <message>
        <source>Soliding...</source>
        <translation>Consolidando...</translation>
    </message>
    <message>
        <source>Solid success!</source>
        <translation>Consolidado.</translation>
    </message>
    <message>
        <source>Solid failure!</source>
        <translation>¡Error al consolidar!</translation>
    </message>
</context>
<context>
    <name>MultiBatchCoefficientAdjustWidget</name>
    <message>
        <source>Results Show</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Parameter Adjustment</source>
        <translation>Ajuste de parámetros</translation>
    </message>
    <message>
        <source>Color Temperature Adjustment</source>
        <translation>Ajuste de temperatura de color</translation>
    </message>
    <message>
        <source>Application Adjustment Effect</source>
        <translation>Aplicar ajuste</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Automatic Switching</source>
        <translation>Cambio automático</translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation>Ciclo</translation>
    </message>
    <message>
        <source>Start Adjustment</source>
        <translation>Iniciar ajuste</translation>
    </message>
    <message>
        <source>Adjustment Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Withdraw All Adjustment</source>
        <translation>Deshacer todo</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Tono</translation>
    </message>
    <message>
        <source>Staturation</source>
        <translation>Saturación</translation>
    </message>
    <message>
        <source>Adjusting parameters, please wait.</source>
        <translation>Ajustando parámetros, espere.</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Closing will cancel all adjustment data. Do you want to continue?</source>
        <translation>Al cerrar se cancelarán todos los datos de ajuste. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Recovery parameters, please wait.</source>
        <translation>Restaurando parámetros, espere.</translation>
    </message>
    <message>
        <source>Unable to start adjustment.</source>
        <translation>No se puede iniciar el ajuste.</translation>
    </message>
    <message>
        <source>Failed to convert the adjustment mode.</source>
        <translation>Error al convertir el modo de ajuste.</translation>
    </message>
    <message>
        <source>Uploading coefficient, please wait.</source>
        <translation>Cargando coeficiente, espere.</translation>
    </message>
    <message>
        <source>No application area, please add the application area.</source>
        <translation>No hay área de aplicación; añada un área de aplicación.</translation>
    </message>
    <message>
        <source>Undo adjusting parameters, please wait.</source>
        <translation>Deshaciendo el ajuste, espere.</translation>
    </message>
    <message>
        <source>The cards did not take the coefficients.</source>
        <translation>Las tarjetas no aceptaron los coeficientes.</translation>
    </message>
    <message>
        <source>Nothing was written: the coefficients this needs lie outside what the cards take.</source>
        <translation>No se escribió nada: los coeficientes necesarios quedan fuera de lo que aceptan las tarjetas.</translation>
    </message>
    <message>
        <source>Nothing was written: the coefficients the cards hold now cannot be inverted.</source>
        <translation>No se escribió nada: los coeficientes que tienen ahora las tarjetas no se pueden invertir.</translation>
    </message>
    <message>
        <source>The current adjustment parameters do not conform, Please adjust it again.</source>
        <translation>Los parámetros de ajuste actuales no son adecuados; vuelva a ajustar.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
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
        <translation>Se necesitan al menos dos lotes.</translation>
    </message>
    <message>
        <source>Batch %1 has no sample.</source>
        <translation>El lote %1 no tiene muestra.</translation>
    </message>
    <message>
        <source>Batch %1 has no area.</source>
        <translation>El lote %1 no tiene área.</translation>
    </message>
    <message>
        <source>The area of batch %1 has no rectangle.</source>
        <translation>El área del lote %1 no tiene rectángulo.</translation>
    </message>
    <message>
        <source>The primaries of batch %1 are not measured.</source>
        <translation>Los primarios del lote %1 no están medidos.</translation>
    </message>
    <message>
        <source>A measured primary lies outside its colour.</source>
        <translation>Un primario medido queda fuera de su color.</translation>
    </message>
</context>
<context>
    <name>MultiBatchGraphicsScene</name>
    <message>
        <source>添加采样区域</source>
        <translation>Añadir a área de muestreo</translation>
    </message>
    <message>
        <source>移除采样区域</source>
        <translation>Quitar área de muestreo</translation>
    </message>
    <message>
        <source>添加应用区域</source>
        <translation>Añadir a área de aplicación</translation>
    </message>
    <message>
        <source>移除应用区域</source>
        <translation>Quitar área de aplicación</translation>
    </message>
</context>
<context>
    <name>MultiBatchInfoListWidget</name>
    <message>
        <source>批次名称</source>
        <translation>Nombre del lote</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>取消全选</source>
        <translation>Deseleccionar todo</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>无法删除。</source>
        <translation>No se puede eliminar.</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>是否删除当前选中批次的信息？</source>
        <translation>¿Eliminar la información del lote seleccionado?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>MultiBatchOriginalValueWidget</name>
    <message>
        <source>原始值设置</source>
        <translation>Valores originales</translation>
    </message>
    <message>
        <source>选择色度计</source>
        <translation>Colorímetro</translation>
    </message>
    <message>
        <source>色度测量精度</source>
        <translation>Precisión de medida de cromaticidad</translation>
    </message>
    <message>
        <source>LED</source>
        <translation>LED</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>红</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>绿</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>蓝</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>颜色说明</source>
        <translation>Leyenda de colores</translation>
    </message>
    <message>
        <source>当前批次采样区域颜色</source>
        <translation>Este lote: muestreo</translation>
    </message>
    <message>
        <source>当前批次应用区域颜色</source>
        <translation>Este lote: aplicación</translation>
    </message>
    <message>
        <source>当前批次已调节区域颜色</source>
        <translation>Este lote: ajustado</translation>
    </message>
    <message>
        <source>其他批次采样区域颜色</source>
        <translation>Otros: muestreo</translation>
    </message>
    <message>
        <source>其他批次应用区域颜色</source>
        <translation>Otros: aplicación</translation>
    </message>
    <message>
        <source>其他批次已调节区域颜色</source>
        <translation>Otros: ajustado</translation>
    </message>
    <message>
        <source>无色度计</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>其他色度计</source>
        <translation>Otro</translation>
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
        <translation>Volver</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>适应窗口</source>
        <translation>Ajustar a la ventana</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>添加采样区域</source>
        <translation>+ Muestreo</translation>
    </message>
    <message>
        <source>移除采样区域</source>
        <translation>− Muestreo</translation>
    </message>
    <message>
        <source>添加应用区域</source>
        <translation>+ Aplicación</translation>
    </message>
    <message>
        <source>移除应用区域</source>
        <translation>− Aplicación</translation>
    </message>
    <message>
        <source>校正进行中</source>
        <translation>Ajuste en curso</translation>
    </message>
    <message>
        <source>接收卡</source>
        <translation>Tarjeta receptora</translation>
    </message>
    <message>
        <source>区域大小</source>
        <translation>Tamaño del área</translation>
    </message>
    <message>
        <source>双击查看详情</source>
        <translation>Doble clic para ver detalles</translation>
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
        <translation>Actualización de parámetros</translation>
    </message>
    <message>
        <source>制造商</source>
        <translation>Fabricante</translation>
    </message>
    <message>
        <source>规格</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>来自本地rcfgx文件</source>
        <translation>De un archivo rcfgx local</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>箱体文件</source>
        <translation>Archivo de gabinete</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>文件路径不能为空!</source>
        <translation>¡La ruta del archivo no puede estar vacía!</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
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
        <translation>Automático</translation>
    </message>
    <message>
        <source>低延迟模式</source>
        <translation>Baja latencia</translation>
    </message>
</context>
<context>
    <name>PictureLoader</name>
    <message>
        <source>无法识别的图片格式。</source>
        <translation>Formato de imagen no reconocido.</translation>
    </message>
    <message>
        <source>无法读取图片尺寸。</source>
        <translation>No se puede leer el tamaño de la imagen.</translation>
    </message>
    <message>
        <source>图片尺寸过大（%1 × %2）。</source>
        <translation>La imagen es demasiado grande (%1 × %2).</translation>
    </message>
    <message>
        <source>图片已损坏，无法读取。</source>
        <translation>La imagen está dañada y no se puede leer.</translation>
    </message>
    <message>
        <source>无法打开图片文件。</source>
        <translation>No se puede abrir el archivo de imagen.</translation>
    </message>
    <message>
        <source>图片文件过大。</source>
        <translation>El archivo de imagen es demasiado grande.</translation>
    </message>
</context>
<context>
    <name>PrestoreDataControl</name>
    <message>
        <source>正在处理其他预存画面操作，请稍候再试。</source>
        <translation>Hay otra operación de imagen prealmacenada en curso; inténtelo más tarde.</translation>
    </message>
    <message>
        <source>当前没有屏体数据，查看预存画面失败！</source>
        <translation>Sin datos de pantalla: ¡error al ver la imagen prealmacenada!</translation>
    </message>
    <message>
        <source>当前没有屏体数据，保存图片失败！</source>
        <translation>Sin datos de pantalla: ¡error al guardar la imagen!</translation>
    </message>
    <message>
        <source>当前没有屏体数据，保存参数失败！</source>
        <translation>Sin datos de pantalla: ¡error al guardar los parámetros!</translation>
    </message>
    <message>
        <source>服务正在处理其他请求，请稍候再试。</source>
        <translation>El servicio está atendiendo otras solicitudes; inténtelo más tarde.</translation>
    </message>
    <message>
        <source>查看预存画面失败！请重试！</source>
        <translation>¡Error al ver la imagen prealmacenada! ¡Inténtelo de nuevo!</translation>
    </message>
    <message>
        <source>保存图片失败！请重试！</source>
        <translation>¡Error al guardar la imagen! ¡Inténtelo de nuevo!</translation>
    </message>
    <message>
        <source>保存图片成功！</source>
        <translation>¡Imagen guardada!</translation>
    </message>
    <message>
        <source>发送开机时间失败！请重试！</source>
        <translation>¡Error al enviar la hora de arranque! ¡Inténtelo de nuevo!</translation>
    </message>
    <message>
        <source>发送无信号画面模式失败！请重试！</source>
        <translation>¡Error al enviar el modo de imagen sin señal! ¡Inténtelo de nuevo!</translation>
    </message>
    <message>
        <source>发送成功！</source>
        <translation>¡Enviado!</translation>
    </message>
    <message>
        <source>保存到硬件失败！请重试！</source>
        <translation>¡Error al guardar en el hardware! ¡Inténtelo de nuevo!</translation>
    </message>
    <message>
        <source>保存到硬件成功！</source>
        <translation>¡Guardado en el hardware!</translation>
    </message>
</context>
<context>
    <name>PrestorePicDataWidget</name>
    <message>
        <source>显示</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>隐藏提示</source>
        <translation>ocultar avisos</translation>
    </message>
    <message>
        <source>隐藏打屏窗口</source>
        <translation>ocultar ventana de patrón</translation>
    </message>
    <message>
        <source>[SHIFT+F1]:</source>
        <translation>[MAYÚS+F1]:</translation>
    </message>
    <message>
        <source>[SHIFT+H]:</source>
        <translation>[MAYÚS+H]:</translation>
    </message>
</context>
<context>
    <name>PrestorePictureSettingFrame</name>
    <message>
        <source>预存画面设置</source>
        <translation>Ajustes de imagen prealmacenada</translation>
    </message>
    <message>
        <source>选择图片</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>浏览</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>效果设置</source>
        <translation>Efecto</translation>
    </message>
    <message>
        <source>全屏效果</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>单箱效果</source>
        <translation>Por gabinete</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>平铺</source>
        <translation>Mosaico</translation>
    </message>
    <message>
        <source>拉伸</source>
        <translation>Estirar</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>Centrar</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>功能设置</source>
        <translation>Ajustes de funciones</translation>
    </message>
    <message>
        <source>开机画面</source>
        <translation>Arranque</translation>
    </message>
    <message>
        <source>画面时间：</source>
        <translation>Tiempo de imagen:</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>s</translation>
    </message>
    <message>
        <source>网线断开</source>
        <translation>Cable de red desconectado</translation>
    </message>
    <message>
        <source>无DVI信号</source>
        <translation>Sin señal DVI</translation>
    </message>
    <message>
        <source>黑屏</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>上一帧</source>
        <translation>Último cuadro</translation>
    </message>
    <message>
        <source>预存画面</source>
        <translation>Prealmacenada</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>当前未获取到硬件中的配屏数据，请配屏或执行重连操作.</source>
        <translation>No se leyó la configuración de pantalla del hardware. Configure la pantalla o reconecte.</translation>
    </message>
    <message>
        <source>选择预存画面图片路径不可为空，请选择图片！</source>
        <translation>La ruta de la imagen prealmacenada no puede estar vacía. ¡Elija una imagen!</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>选择预存画面图片无法加载，请重新选择！</source>
        <translation>No se puede cargar la imagen prealmacenada elegida. ¡Elija otra!</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>正在保存预存画面到硬件，请稍候。</source>
        <translation>Guardando la imagen prealmacenada en el hardware, espere.</translation>
    </message>
    <message>
        <source>正在保存参数，请稍候。</source>
        <translation>Guardando los parámetros, espere.</translation>
    </message>
    <message>
        <source>预存画面按输出口保存：这些输出口上的全部接收卡都会保存该画面，其中%1张接收卡不在当前显示屏中。是否继续？</source>
        <translation>La imagen prealmacenada se guarda por puerto de salida: todas las tarjetas receptoras de estos puertos la guardan, %1 de ellas fuera de la pantalla actual. ¿Continuar?</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ProjectArchive</name>
    <message>
        <source>文件不存在或不是有效的压缩文件。</source>
        <translation>El archivo no existe o no es un archivo comprimido válido.</translation>
    </message>
    <message>
        <source>压缩文件是空的。</source>
        <translation>El archivo comprimido está vacío.</translation>
    </message>
    <message>
        <source>压缩文件中有指向目标文件夹以外的条目。</source>
        <translation>El archivo comprimido tiene entradas que apuntan fuera de la carpeta de destino.</translation>
    </message>
    <message>
        <source>压缩文件中有符号链接条目。</source>
        <translation>El archivo comprimido tiene entradas de enlace simbólico.</translation>
    </message>
    <message>
        <source>压缩文件中的条目过大。</source>
        <translation>Una entrada del archivo comprimido es demasiado grande.</translation>
    </message>
    <message>
        <source>压缩文件中的条目过多。</source>
        <translation>El archivo comprimido tiene demasiadas entradas.</translation>
    </message>
    <message>
        <source>压缩文件已损坏。</source>
        <translation>El archivo comprimido está dañado.</translation>
    </message>
    <message>
        <source>文件无法写入。</source>
        <translation>No se puede escribir el archivo.</translation>
    </message>
    <message>
        <source>压缩文件中的条目 %1 过大：这类条目最多 %2 KB。</source>
        <translation>La entrada %1 del archivo comprimido es demasiado grande: una entrada de ese tipo admite como máximo %2 KB.</translation>
    </message>
</context>
<context>
    <name>ProjectToolWidget</name>
    <message>
        <source>新建</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Idioma</translation>
    </message>
</context>
<context>
    <name>RGBCoefficientAdjustWidget</name>
    <message>
        <source>Red Brightness</source>
        <translation>Nivel de rojo</translation>
    </message>
    <message>
        <source>Green Component</source>
        <translation>Mezcla de verde</translation>
    </message>
    <message>
        <source>Blue Component</source>
        <translation>Mezcla de azul</translation>
    </message>
    <message>
        <source>Red Component</source>
        <translation>Mezcla de rojo</translation>
    </message>
    <message>
        <source>Green Brightness</source>
        <translation>Nivel de verde</translation>
    </message>
    <message>
        <source>Blue Brightness</source>
        <translation>Nivel de azul</translation>
    </message>
    <message>
        <source>Red Coefficent</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Green Coefficent</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue Coefficent</source>
        <translation>Azul</translation>
    </message>
</context>
<context>
    <name>RenameBatchItemDialog</name>
    <message>
        <source>批次重命名</source>
        <translation>Renombrar lote</translation>
    </message>
    <message>
        <source>重命名：</source>
        <translation>Renombrar:</translation>
    </message>
</context>
<context>
    <name>ScannerCardProtocolVersionInfo</name>
    <message>
        <source>版本</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Observación</translation>
    </message>
</context>
<context>
    <name>SceneView</name>
    <message>
        <source>背视图</source>
        <translation>Vista trasera</translation>
    </message>
    <message>
        <source>当前屏幕已禁止编辑，不能连线。</source>
        <translation>La edición de esta pantalla está bloqueada; no se puede cablear.</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>自适应</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>组合</source>
        <translation>Agrupar</translation>
    </message>
    <message>
        <source>解组</source>
        <translation>Desagrupar</translation>
    </message>
    <message>
        <source>对齐</source>
        <translation>Alinear</translation>
    </message>
    <message>
        <source>旋转</source>
        <translation>Rotar</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>偏移</source>
        <translation>Desplazamiento</translation>
    </message>
</context>
<context>
    <name>ScreenBrightnessAdjustDialog</name>
    <message>
        <source>亮度调节</source>
        <translation>Ajuste de brillo</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>调节所有屏亮度：</source>
        <translation>Brillo de todas las pantallas:</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>亮度发送失败，请检查设备连接！</source>
        <translation>No se envió el brillo. ¡Compruebe la conexión del dispositivo!</translation>
    </message>
</context>
<context>
    <name>ScreenCanvasView</name>
    <message>
        <source>缩小</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>自适应</source>
        <translation>Ajustar</translation>
    </message>
</context>
<context>
    <name>ScreenFileReader</name>
    <message>
        <source>箱体宽度</source>
        <translation>ancho del gabinete</translation>
    </message>
    <message>
        <source>箱体高度</source>
        <translation>alto del gabinete</translation>
    </message>
    <message>
        <source>箱体位置</source>
        <translation>posición del gabinete</translation>
    </message>
    <message>
        <source>级联位置</source>
        <translation>posición en la cadena</translation>
    </message>
    <message>
        <source>输出口</source>
        <translation>puerto de salida</translation>
    </message>
    <message>
        <source>设备序号</source>
        <translation>índice de dispositivo</translation>
    </message>
    <message>
        <source>屏幕编号</source>
        <translation>número de pantalla</translation>
    </message>
    <message>
        <source>%1的值“%2”不可能</source>
        <translation>%1 imposible: &quot;%2&quot;</translation>
    </message>
    <message>
        <source>一个箱体含有两个&lt;%1&gt;元素</source>
        <translation>un gabinete contiene dos elementos &lt;%1&gt;</translation>
    </message>
    <message>
        <source>元素&lt;%1&gt;的嵌套比屏幕文件深</source>
        <translation>el elemento &lt;%1&gt; está anidado más profundo que en un archivo de pantalla</translation>
    </message>
    <message>
        <source>第%1个箱体：输出口%2超出其设备</source>
        <translation>gabinete %1: el puerto de salida %2 está fuera de su dispositivo</translation>
    </message>
    <message>
        <source>第%1个箱体：输出口%3的级联位置%2被占用两次，级联会首尾相接</source>
        <translation>gabinete %1: la posición %2 de la cadena del puerto %3 está ocupada dos veces; la cadena se cerraría sobre sí misma</translation>
    </message>
    <message>
        <source>比任何屏幕文件都大（%1字节）</source>
        <translation>mayor que cualquier archivo de pantalla (%1 bytes)</translation>
    </message>
    <message>
        <source>不是格式正确的屏幕文件（第%1行）</source>
        <translation>no es un archivo de pantalla bien formado (línea %1)</translation>
    </message>
    <message>
        <source>根元素是&lt;%1&gt;，而不是&lt;%2&gt;</source>
        <translation>el elemento raíz es &lt;%1&gt;, no &lt;%2&gt;</translation>
    </message>
    <message>
        <source>多于%1个箱体</source>
        <translation>más de %1 gabinetes</translation>
    </message>
    <message>
        <source>屏幕没有编号</source>
        <translation>la pantalla no tiene número</translation>
    </message>
    <message>
        <source>无法打开%1</source>
        <translation>no se puede abrir %1</translation>
    </message>
    <message>
        <source>%1比任何屏幕文件都大（%2字节）</source>
        <translation>%1 es mayor que cualquier archivo de pantalla (%2 bytes)</translation>
    </message>
    <message>
        <source>%1比任何屏幕文件都大</source>
        <translation>%1 es mayor que cualquier archivo de pantalla</translation>
    </message>
    <message>
        <source>第%1个箱体：位置(%2, %3)不在画布上</source>
        <translation>gabinete %1: la posición (%2, %3) está fuera del lienzo</translation>
    </message>
</context>
<context>
    <name>ScreenScaleFrame</name>
    <message>
        <source>启用缩放</source>
        <translation>Activar escalado</translation>
    </message>
    <message>
        <source>自动全屏缩放</source>
        <translation>Pantalla completa automática</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>输入截取</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>宽</source>
        <translation>An.</translation>
    </message>
    <message>
        <source>高</source>
        <translation>Al.</translation>
    </message>
    <message>
        <source>输出窗口</source>
        <translation>Salida</translation>
    </message>
</context>
<context>
    <name>ScreenScene</name>
    <message>
        <source>接收卡参数回读只支持单个箱体操作。</source>
        <translation>Los parámetros de tarjeta receptora solo se pueden leer de un gabinete a la vez.</translation>
    </message>
    <message>
        <source>接收卡固件程序回读只支持单个箱体操作。</source>
        <translation>El firmware de tarjeta receptora solo se puede leer de un gabinete a la vez.</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>旋转</source>
        <translation>Rotar</translation>
    </message>
    <message>
        <source>偏移</source>
        <translation>Desplazamiento</translation>
    </message>
    <message>
        <source>箱体厂家或型号名称无效。</source>
        <translation>El nombre del fabricante o del tipo de gabinete no es válido.</translation>
    </message>
    <message>
        <source>当前已经添加</source>
        <translation>Añadidos hasta ahora: </translation>
    </message>
    <message>
        <source>个箱体,</source>
        <translation> gabinetes; </translation>
    </message>
    <message>
        <source>单屏最多只能添加</source>
        <translation>una pantalla admite como máximo </translation>
    </message>
    <message>
        <source>最后一次添加箱体操作撤销。</source>
        <translation>se deshace la última adición.</translation>
    </message>
    <message>
        <source>当前没有选中箱体或连线，不能断开连线</source>
        <translation>No hay ningún gabinete ni línea seleccionados; no se puede desconectar nada</translation>
    </message>
    <message>
        <source>当前没有选中箱体或连线，不能反转连线</source>
        <translation>No hay ningún gabinete ni línea seleccionados; no se puede invertir nada</translation>
    </message>
    <message>
        <source>反转连线只能操作连续箱体或单个连线。</source>
        <translation>Solo se pueden invertir gabinetes consecutivos o una sola línea.</translation>
    </message>
    <message>
        <source>只选中一个箱体不能反转连线。</source>
        <translation>No se puede invertir un solo gabinete seleccionado.</translation>
    </message>
    <message>
        <source>屏幕文件无法加载：</source>
        <translation>No se puede cargar el archivo de pantalla: </translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>画布 1:1</source>
        <translation>Lienzo 1:1</translation>
    </message>
    <message>
        <source>禁止编辑</source>
        <translation>Bloquear edición</translation>
    </message>
    <message>
        <source>显示连线</source>
        <translation>Mostrar líneas</translation>
    </message>
    <message>
        <source>发送卡信息</source>
        <translation>Info. tarjeta emisora</translation>
    </message>
    <message>
        <source>接收卡序号</source>
        <translation>Número de tarjeta receptora</translation>
    </message>
    <message>
        <source>网口信息</source>
        <translation>Info. de puerto</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>界面收缩</source>
        <translation>Contraer paneles</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>自适应</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>剪切</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>组合</source>
        <translation>Agrupar</translation>
    </message>
    <message>
        <source>取消组合</source>
        <translation>Desagrupar</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>删除连接</source>
        <translation>Eliminar conexión</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Vaciar</translation>
    </message>
    <message>
        <source>置顶</source>
        <translation>Traer al frente</translation>
    </message>
    <message>
        <source>置底</source>
        <translation>Enviar al fondo</translation>
    </message>
    <message>
        <source>更新参数</source>
        <translation>Actualizar parámetros</translation>
    </message>
    <message>
        <source>回读参数</source>
        <translation>Leer parámetros</translation>
    </message>
    <message>
        <source>箱体信息</source>
        <translation>Info. del gabinete</translation>
    </message>
    <message>
        <source>添加到组合</source>
        <translation>Añadir al grupo</translation>
    </message>
    <message>
        <source>部分箱体超出当前分辨率，不进行连线。</source>
        <translation>Algunos gabinetes quedan fuera de la resolución actual; no se cablean.</translation>
    </message>
    <message>
        <source>部分箱体超出当前网口带载，不进行连线。</source>
        <translation>Algunos gabinetes superan la carga del puerto actual; no se cablean.</translation>
    </message>
    <message>
        <source>当前没有选中箱体，不能连线。</source>
        <translation>No hay ningún gabinete seleccionado; no se puede cablear nada.</translation>
    </message>
    <message>
        <source>选择箱体太多，对齐操作最多能操作512个箱体。</source>
        <translation>Demasiados gabinetes seleccionados: la alineación admite como máximo 512 gabinetes.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>是否清空当前屏幕?</source>
        <translation>¿Vaciar la pantalla actual?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>箱体规格不同，不能置换。</source>
        <translation>Los tamaños de gabinete son distintos: no se puede reemplazar.</translation>
    </message>
    <message>
        <source>该组名已经存在，请重新输入！</source>
        <translation>Este nombre de grupo ya existe. ¡Introduzca otro!</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>SeamAdjustMainWidget</name>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>本地包含屏体亮暗线数据文件，是否加载？</source>
        <translation>Existen archivos locales de datos de juntas de la pantalla. ¿Cargarlos?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>亮暗线调节数据保存成功。</source>
        <translation>Datos de ajuste de juntas guardados.</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>保存失败，请先固化亮暗线调节参数。</source>
        <translation>Error al guardar. Consolide primero los parámetros de ajuste de juntas.</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>无亮暗线调节参数，保存失败。</source>
        <translation>No hay parámetros de ajuste de juntas; error al guardar.</translation>
    </message>
    <message>
        <source>亮暗线调节数据保存失败。</source>
        <translation>Error al guardar los datos de ajuste de juntas.</translation>
    </message>
    <message>
        <source>调节数据未发送，是否继续关闭？</source>
        <translation>Los datos de ajuste no se enviaron. ¿Cerrar de todos modos?</translation>
    </message>
    <message>
        <source>发送数据未固化，是否继续关闭？</source>
        <translation>Los datos enviados no se consolidaron. ¿Cerrar de todos modos?</translation>
    </message>
    <message>
        <source>固化数据未保存，是否继续关闭？</source>
        <translation>Los datos consolidados no se guardaron. ¿Cerrar de todos modos?</translation>
    </message>
    <message>
        <source>发送数据未固化，固化至用户区还是工厂区？</source>
        <translation>Los datos enviados no se consolidaron. ¿Consolidar en el área de usuario o en el área de fábrica?</translation>
    </message>
    <message>
        <source>用户区</source>
        <translation>Área de usuario</translation>
    </message>
    <message>
        <source>工厂区</source>
        <translation>Área de fábrica</translation>
    </message>
    <message>
        <source>关闭不固化</source>
        <translation>Solo cerrar</translation>
    </message>
    <message>
        <source>正在恢复Gamma，请稍候。</source>
        <translation>Restaurando las tablas de gamma, espere.</translation>
    </message>
    <message>
        <source>亮暗线调节</source>
        <translation>Ajuste de juntas</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Maximizar</translation>
    </message>
    <message>
        <source>向下还原</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>行列同时选</source>
        <translation>Filas y columnas</translation>
    </message>
    <message>
        <source>列选</source>
        <translation>Seleccionar columnas</translation>
    </message>
    <message>
        <source>行选</source>
        <translation>Seleccionar filas</translation>
    </message>
    <message>
        <source>单边选择</source>
        <translation>Selección de un lado</translation>
    </message>
    <message>
        <source>双边选择</source>
        <translation>Selección de dos lados</translation>
    </message>
    <message>
        <source>箱体模式</source>
        <translation>Modo gabinete</translation>
    </message>
    <message>
        <source>灯板模式</source>
        <translation>Modo módulo</translation>
    </message>
    <message>
        <source>清除选中状态</source>
        <translation>Borrar la selección</translation>
    </message>
    <message>
        <source>清除所有边缝效果</source>
        <translation>Borrar todos los efectos de junta</translation>
    </message>
    <message>
        <source>清除选中边缝效果</source>
        <translation>Borrar los efectos de junta seleccionados</translation>
    </message>
    <message>
        <source>键盘快捷键</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>隐藏/显示选择区</source>
        <translation>Ocultar o mostrar el área de selección</translation>
    </message>
    <message>
        <source>显示打屏窗口</source>
        <translation>Mostrar ventana de patrón</translation>
    </message>
    <message>
        <source>显示编号</source>
        <translation>Mostrar números de zona</translation>
    </message>
    <message>
        <source>选中显示虚线框</source>
        <translation>Marcar la selección</translation>
    </message>
    <message>
        <source>屏显颜色</source>
        <translation>Color de pantalla</translation>
    </message>
    <message>
        <source>校正类型</source>
        <translation>Tipo de corrección</translation>
    </message>
    <message>
        <source>关闭校正</source>
        <translation>Corrección desactivada</translation>
    </message>
    <message>
        <source>色度校正</source>
        <translation>Cromaticidad</translation>
    </message>
    <message>
        <source>亮度校正</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>屏显位置</source>
        <translation>Posición de pantalla</translation>
    </message>
    <message>
        <source>主显示</source>
        <translation>Pantalla principal</translation>
    </message>
    <message>
        <source>扩展显示</source>
        <translation>Pantalla extendida</translation>
    </message>
    <message>
        <source>启用Gamma</source>
        <translation>Activar gamma</translation>
    </message>
    <message>
        <source>精度选择</source>
        <translation>Paso</translation>
    </message>
    <message>
        <source>选中区域参数调节</source>
        <translation>Factor de juntas selecc.</translation>
    </message>
    <message>
        <source>实时发送</source>
        <translation>Enviar al momento</translation>
    </message>
    <message>
        <source>未处理</source>
        <translation>Sin procesar</translation>
    </message>
    <message>
        <source>已选中</source>
        <translation>Seleccionado</translation>
    </message>
    <message>
        <source>已调值</source>
        <translation>Ajustado</translation>
    </message>
    <message>
        <source>调值并选中</source>
        <translation>Ajustado y selecc.</translation>
    </message>
    <message>
        <source>固化至工厂区</source>
        <translation>A fábrica</translation>
    </message>
    <message>
        <source>加载工厂区</source>
        <translation>Cargar fábrica</translation>
    </message>
    <message>
        <source>加载用户区</source>
        <translation>Cargar usuario</translation>
    </message>
    <message>
        <source>关闭调节</source>
        <translation>Cerrar ajuste</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>固化</source>
        <translation>Consolidar</translation>
    </message>
    <message>
        <source>固化至用户区</source>
        <translation>A usuario</translation>
    </message>
    <message>
        <source>正在初始化信息。</source>
        <translation>Inicializando, espere.</translation>
    </message>
    <message>
        <source>初始化失败！</source>
        <translation>¡Error de inicialización!</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>屏幕</source>
        <translation>Pantalla </translation>
    </message>
    <message>
        <source>提示：没有可调节的边。</source>
        <translation>Nota: no hay ninguna junta que ajustar.</translation>
    </message>
    <message>
        <source>提示：正在发送，请稍候。</source>
        <translation>Nota: enviando, espere.</translation>
    </message>
    <message>
        <source>提示：发送失败。</source>
        <translation>Nota: error al enviar.</translation>
    </message>
    <message>
        <source>提示：接收卡的边缝系数未知，请输入调节值。</source>
        <translation>Nota: se desconocen los factores de junta de las tarjetas receptoras; introduzca un valor.</translation>
    </message>
    <message>
        <source>提示：读取接收卡的边缝系数失败，请输入调节值。</source>
        <translation>Nota: no se pudieron leer los factores de junta de las tarjetas receptoras; introduzca un valor.</translation>
    </message>
    <message>
        <source>正在发送请稍候。</source>
        <translation>Enviando, espere.</translation>
    </message>
    <message>
        <source>是否固化？</source>
        <translation>¿Consolidar?</translation>
    </message>
    <message>
        <source>正在固化请稍候。</source>
        <translation>Consolidando, espere.</translation>
    </message>
    <message>
        <source>固化失败。</source>
        <translation>Error al consolidar.</translation>
    </message>
    <message>
        <source>固化失败：%1张接收卡未应答（%2）</source>
        <translation>Error al consolidar: %1 tarjeta(s) receptora(s) no respondieron (%2)</translation>
    </message>
    <message>
        <source>是否固化至用户区？</source>
        <translation>¿Consolidar en el área de usuario?</translation>
    </message>
    <message>
        <source>是否固化至工厂区？</source>
        <translation>¿Consolidar en el área de fábrica?</translation>
    </message>
    <message>
        <source>正在固化至工厂区，请稍候。</source>
        <translation>Consolidando en el área de fábrica, espere.</translation>
    </message>
    <message>
        <source>固化至工厂区失败！</source>
        <translation>¡Error al consolidar en el área de fábrica!</translation>
    </message>
    <message>
        <source>固化至用户区成功！</source>
        <translation>¡Consolidado en el área de usuario!</translation>
    </message>
    <message>
        <source>固化成功！</source>
        <translation>¡Consolidado!</translation>
    </message>
    <message>
        <source>固化至工厂区成功！</source>
        <translation>¡Consolidado en el área de fábrica!</translation>
    </message>
    <message>
        <source>加载工厂区失败！</source>
        <translation>¡Error al cargar el área de fábrica!</translation>
    </message>
    <message>
        <source>正在加载工厂区，请稍候。</source>
        <translation>Cargando el área de fábrica, espere.</translation>
    </message>
    <message>
        <source>加载用户区失败！</source>
        <translation>¡Error al cargar el área de usuario!</translation>
    </message>
    <message>
        <source>正在加载用户区，请稍候。</source>
        <translation>Cargando el área de usuario, espere.</translation>
    </message>
    <message>
        <source>加载工厂区成功！</source>
        <translation>¡Área de fábrica cargada!</translation>
    </message>
    <message>
        <source>加载用户区成功！</source>
        <translation>¡Área de usuario cargada!</translation>
    </message>
    <message>
        <source>正在关闭调节，请稍候。</source>
        <translation>Cerrando el ajuste, espere.</translation>
    </message>
    <message>
        <source>关闭调节失败！</source>
        <translation>¡Error al cerrar el ajuste!</translation>
    </message>
    <message>
        <source>切换校正类型失败！</source>
        <translation>¡Error al cambiar el tipo de corrección!</translation>
    </message>
    <message>
        <source>提示：再次点击</source>
        <translation>Nota: pulse </translation>
    </message>
    <message>
        <source>清除选中边缝效果。</source>
        <translation> de nuevo para borrar los efectos de junta seleccionados.</translation>
    </message>
    <message>
        <source>是否清除选中边缝效果？</source>
        <translation>¿Borrar los efectos de junta seleccionados?</translation>
    </message>
    <message>
        <source>提示：正在清除选中边缝效果，请稍候。</source>
        <translation>Nota: borrando los efectos de junta seleccionados, espere.</translation>
    </message>
    <message>
        <source>提示：清除选中边缝效果失败。</source>
        <translation>Nota: error al borrar los efectos de junta seleccionados.</translation>
    </message>
    <message>
        <source>清除所有边缝效果。</source>
        <translation> de nuevo para borrar todos los efectos de junta.</translation>
    </message>
    <message>
        <source>是否清除所有边缝效果？</source>
        <translation>¿Borrar todos los efectos de junta?</translation>
    </message>
    <message>
        <source>提示：清除所有边缝效果失败。</source>
        <translation>Nota: error al borrar todos los efectos de junta.</translation>
    </message>
    <message>
        <source>提示：清除所有边缝效果失败！</source>
        <translation>Nota: ¡error al borrar todos los efectos de junta!</translation>
    </message>
    <message>
        <source>提示：清除选中边缝效果失败！</source>
        <translation>Nota: ¡error al borrar los efectos de junta seleccionados!</translation>
    </message>
    <message>
        <source>本地屏体亮暗线数据文件有误，未加载：</source>
        <translation>El archivo local de juntas de la pantalla es erróneo y no se ha cargado: </translation>
    </message>
</context>
<context>
    <name>SeamAdjustRestoreDialog</name>
    <message>
        <source>恢复亮暗线</source>
        <translation>Restaurar correcciones de juntas</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>亮暗线调节文件</source>
        <translation>Archivo de juntas</translation>
    </message>
    <message>
        <source>显示屏</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>文件中的设备</source>
        <translation>Dispositivos del archivo</translation>
    </message>
    <message>
        <source>在线的设备</source>
        <translation>Dispositivos en línea</translation>
    </message>
    <message>
        <source>提示:文件中的设备和当前显示屏中的设备不一致，需要设备匹配后进行还原</source>
        <translation>Nota: los dispositivos del archivo difieren de los de la pantalla; empareje los dispositivos antes de restaurar</translation>
    </message>
    <message>
        <source>还原</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Revertir</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>请选择正确的亮暗线调节文件.</source>
        <translation>Seleccione un archivo de juntas válido.</translation>
    </message>
    <message>
        <source>文件中的箱体记录不完整。</source>
        <translation>Un registro de gabinete del archivo está incompleto.</translation>
    </message>
    <message>
        <source>请先进行撤销操作.</source>
        <translation>Revierta primero.</translation>
    </message>
    <message>
        <source>请先为文件中的每台设备选择在线的设备.</source>
        <translation>Elija primero un dispositivo en línea para cada dispositivo del archivo.</translation>
    </message>
    <message>
        <source>正在还原亮暗线，请稍候。</source>
        <translation>Restaurando las correcciones de juntas, espere.</translation>
    </message>
    <message>
        <source>请先进行还原操作.</source>
        <translation>Restaure primero.</translation>
    </message>
    <message>
        <source>正在撤销亮暗线，请稍候。</source>
        <translation>Revirtiendo las correcciones de juntas, espere.</translation>
    </message>
    <message>
        <source>撤销亮暗线失败.</source>
        <translation>Error al revertir las correcciones de juntas.</translation>
    </message>
    <message>
        <source>还原亮暗线失败.</source>
        <translation>Error al restaurar las correcciones de juntas.</translation>
    </message>
    <message>
        <source>撤销亮暗线成功.</source>
        <translation>Correcciones de juntas revertidas.</translation>
    </message>
    <message>
        <source>还原亮暗线成功.</source>
        <translation>Correcciones de juntas restauradas.</translation>
    </message>
    <message>
        <source>文件中的箱体 %1 不在该屏上。</source>
        <translation>El gabinete %1 del archivo no está en esta pantalla.</translation>
    </message>
    <message>
        <source>文件中的箱体 %1：%2</source>
        <translation>Gabinete %1 del archivo: %2</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>Desconocido</translation>
    </message>
</context>
<context>
    <name>SeamAdjustSession</name>
    <message>
        <source>调节分区 %1 的箱体 %2 不在该屏上。</source>
        <translation>El gabinete %2 de la zona de ajuste %1 no está en esta pantalla.</translation>
    </message>
    <message>
        <source>箱体 %1 不在该屏上。</source>
        <translation>El gabinete %1 no está en esta pantalla.</translation>
    </message>
</context>
<context>
    <name>SeamDataSerializer</name>
    <message>
        <source>不是边缝数据文件。</source>
        <translation>No es un archivo de datos de juntas.</translation>
    </message>
    <message>
        <source>边缝数据文件的版本 %1 不受支持。</source>
        <translation>La versión %1 del archivo de datos de juntas no es compatible.</translation>
    </message>
    <message>
        <source>边缝数据文件不完整。</source>
        <translation>El archivo de datos de juntas está incompleto.</translation>
    </message>
    <message>
        <source>边缝数据文件中的名称无效。</source>
        <translation>El nombre guardado en el archivo de datos de juntas no es válido.</translation>
    </message>
    <message>
        <source>边缝数据文件末尾有多余的数据。</source>
        <translation>El archivo de datos de juntas tiene datos sobrantes al final.</translation>
    </message>
    <message>
        <source>边缝数据文件不存在：%1</source>
        <translation>El archivo de datos de juntas no existe: %1</translation>
    </message>
    <message>
        <source>无法打开边缝数据文件：%1</source>
        <translation>No se puede abrir el archivo de datos de juntas: %1</translation>
    </message>
    <message>
        <source>边缝数据文件过大。</source>
        <translation>El archivo de datos de juntas es demasiado grande.</translation>
    </message>
    <message>
        <source>无法写入边缝数据文件：%1</source>
        <translation>No se puede escribir el archivo de datos de juntas: %1</translation>
    </message>
    <message>
        <source>调节分区 %1：%2</source>
        <translation>Zona de ajuste %1: %2</translation>
    </message>
    <message>
        <source>调节系数 %1 超出范围：换算后的系数须为 %2 至 %3。</source>
        <translation>El factor de corrección %1 está fuera de rango: el coeficiente convertido debe estar entre %2 y %3.</translation>
    </message>
    <message>
        <source>调节区域 %1 的大小无效。</source>
        <translation>El área corregida %1 tiene un tamaño no válido.</translation>
    </message>
    <message>
        <source>调节区域 %1 超出接收卡的范围。</source>
        <translation>El área corregida %1 queda fuera del rango de la tarjeta receptora.</translation>
    </message>
    <message>
        <source>调节区域 %1 超出箱体 (%2 × %3)。</source>
        <translation>El área corregida %1 queda fuera del gabinete (%2 × %3).</translation>
    </message>
    <message>
        <source>边缝类型 %1 无效。</source>
        <translation>El tipo de junta %1 no es válido.</translation>
    </message>
    <message>
        <source>调节分区 %1 的大小无效。</source>
        <translation>La zona de ajuste %1 tiene un tamaño no válido.</translation>
    </message>
    <message>
        <source>调节分区 %1 超出箱体 (%2 × %3)。</source>
        <translation>La zona de ajuste %1 queda fuera del gabinete (%2 × %3).</translation>
    </message>
    <message>
        <source>文件中没有边缝数据。</source>
        <translation>El archivo no contiene datos de juntas.</translation>
    </message>
</context>
<context>
    <name>SeamDataWidget</name>
    <message>
        <source>显示</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>隐藏提示</source>
        <translation>ocultar avisos</translation>
    </message>
    <message>
        <source>扩屏模式</source>
        <translation>modo extendido</translation>
    </message>
    <message>
        <source>复制模式</source>
        <translation>modo copia</translation>
    </message>
    <message>
        <source>隐藏打屏窗口</source>
        <translation>ocultar ventana de patrón</translation>
    </message>
    <message>
        <source>[SHIFT+F1]:</source>
        <translation>[MAYÚS+F1]:</translation>
    </message>
    <message>
        <source>[SHIFT+E]:</source>
        <translation>[MAYÚS+E]:</translation>
    </message>
    <message>
        <source>[SHIFT+H]:</source>
        <translation>[MAYÚS+H]:</translation>
    </message>
</context>
<context>
    <name>SeamDetailFrame</name>
    <message>
        <source>灯点详情</source>
        <translation>Detalles de LED</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Todo</translation>
    </message>
</context>
<context>
    <name>SeamRectZoneLineItem</name>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>是否应用到所有箱体的边？</source>
        <translation>¿Aplicar a los bordes de todos los gabinetes?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>SeamRectZoneViewWidget</name>
    <message>
        <source>设备已变更，请重新连接，重新连接请单击此处，取消请关闭。</source>
        <translation>Los dispositivos han cambiado. Haga clic aquí para reconectar o cierre para cancelar.</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>自适应</source>
        <translation>Ajustar a la vista</translation>
    </message>
</context>
<context>
    <name>SeamShortCutKeyDialog</name>
    <message>
        <source>快捷键设置</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>模式选择</source>
        <translation>Selección de modo</translation>
    </message>
    <message>
        <source>边缝选择(↑/↓/←/→)</source>
        <translation>Selección de junta (↑/↓/←/→)</translation>
    </message>
    <message>
        <source>边缝调节</source>
        <translation>Ajuste de junta</translation>
    </message>
    <message>
        <source>清除选中边缝效果</source>
        <translation>Borrar los efectos de junta seleccionados</translation>
    </message>
    <message>
        <source>清除所有边缝效果</source>
        <translation>Borrar todos los efectos de junta</translation>
    </message>
    <message>
        <source>命令</source>
        <translation>Orden</translation>
    </message>
    <message>
        <source>快捷键</source>
        <translation>Atajo</translation>
    </message>
    <message>
        <source>恢复默认值</source>
        <translation>Predeterminados</translation>
    </message>
    <message>
        <source>模式选择快捷键不可为空！</source>
        <translation>¡El atajo de selección de modo no puede estar vacío!</translation>
    </message>
    <message>
        <source>模式选择快捷键设置无效！</source>
        <translation>¡El atajo de selección de modo no es válido!</translation>
    </message>
    <message>
        <source>模式选择快捷键设置重复！</source>
        <translation>¡El atajo de selección de modo está repetido!</translation>
    </message>
    <message>
        <source>边缝选择快捷键不可为空！</source>
        <translation>¡Los atajos de selección de junta no pueden estar vacíos!</translation>
    </message>
    <message>
        <source>边缝选择快捷键设置无效！</source>
        <translation>¡Los atajos de selección de junta no son válidos!</translation>
    </message>
    <message>
        <source>边缝选择快捷键设置重复！</source>
        <translation>¡Los atajos de selección de junta están repetidos!</translation>
    </message>
    <message>
        <source>边缝调节快捷键不可为空！</source>
        <translation>¡El atajo de ajuste de junta no puede estar vacío!</translation>
    </message>
    <message>
        <source>边缝调节快捷键设置无效！</source>
        <translation>¡El atajo de ajuste de junta no es válido!</translation>
    </message>
    <message>
        <source>边缝调节快捷键设置重复！</source>
        <translation>¡El atajo de ajuste de junta está repetido!</translation>
    </message>
    <message>
        <source>清除选中边缝效果快捷键不可为空！</source>
        <translation>¡El atajo de borrar selección no puede estar vacío!</translation>
    </message>
    <message>
        <source>清除选中边缝效果快捷键设置无效！</source>
        <translation>¡El atajo de borrar selección no es válido!</translation>
    </message>
    <message>
        <source>清除选中边缝效果快捷键设置重复！</source>
        <translation>¡El atajo de borrar selección está repetido!</translation>
    </message>
    <message>
        <source>清除所有边缝效果快捷键不可为空！</source>
        <translation>¡El atajo de borrar todo no puede estar vacío!</translation>
    </message>
    <message>
        <source>清除所有边缝效果快捷键设置无效！</source>
        <translation>¡El atajo de borrar todo no es válido!</translation>
    </message>
    <message>
        <source>清除所有边缝效果快捷键设置重复！</source>
        <translation>¡El atajo de borrar todo está repetido!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
</context>
<context>
    <name>SeamWindowJob</name>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>显示屏已变更，是否关闭当前调节界面？</source>
        <translation>La pantalla ha cambiado. ¿Cerrar la ventana de ajuste?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>通讯服务恢复后，%1张接收卡未能恢复原Gamma表，仍为亮暗线调节时的Gamma（%2）</source>
        <translation>El servicio de comunicación ha vuelto, pero %1 tarjetas receptoras no han recuperado su propia tabla gamma y conservan el gamma del ajuste de juntas (%2)</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>SelectSourceFrame</name>
    <message>
        <source>自动切换</source>
        <translation>Cambio automático</translation>
    </message>
    <message>
        <source>视频源</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>音频源</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>当前源</source>
        <translation>Fuente actual</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Más</translation>
    </message>
</context>
<context>
    <name>SpliteCabinetFrame</name>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>区域拆分</source>
        <translation>Dividir área</translation>
    </message>
    <message>
        <source>行</source>
        <translation>Filas</translation>
    </message>
    <message>
        <source>列</source>
        <translation>Columnas</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Tessmate::MultiBatchUtils::MultiBatchScreenPreviewerWidget</name>
    <message>
        <source>显示</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>隐藏提示</source>
        <translation>ocultar avisos</translation>
    </message>
    <message>
        <source>扩屏模式</source>
        <translation>Modo extendido</translation>
    </message>
    <message>
        <source>复制模式</source>
        <translation>modo copia</translation>
    </message>
    <message>
        <source>隐藏打屏窗口</source>
        <translation>ocultar ventana de patrón</translation>
    </message>
    <message>
        <source>[SHIFT+F1]:</source>
        <translation>[MAYÚS+F1]:</translation>
    </message>
    <message>
        <source>[SHIFT+E]:</source>
        <translation>[MAYÚS+E]:</translation>
    </message>
    <message>
        <source>[SHIFT+H]:</source>
        <translation>[MAYÚS+H]:</translation>
    </message>
</context>
<context>
    <name>TessmateSpace::EdgelessDialog</name>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TestScreenDialog</name>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>屏显颜色</source>
        <translation>Color de pantalla</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Brillo</translation>
    </message>
</context>
<context>
    <name>ToolMenuWidget</name>
    <message>
        <source>计算器</source>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>测试工具</source>
        <translation>Herramienta de prueba</translation>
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
        <translation>Nivel de rojo</translation>
    </message>
    <message>
        <source>Green Brightness</source>
        <translation>Nivel de verde</translation>
    </message>
    <message>
        <source>Blue Brightness</source>
        <translation>Nivel de azul</translation>
    </message>
</context>
<context>
    <name>connectNetPortPublic</name>
    <message>
        <source>Port Name: </source>
        <translation>Nombre de puerto: </translation>
    </message>
    <message>
        <source>Device ID: </source>
        <translation>ID de dispositivo: </translation>
    </message>
    <message>
        <source>BackUp PortID: </source>
        <translation>ID de puerto de respaldo: </translation>
    </message>
</context>
<context>
    <name>helpAbout</name>
    <message>
        <source>欢迎使用Tessmate</source>
        <translation>Bienvenido a Tessmate </translation>
    </message>
    <message>
        <source>，如果您在使用过程中遇到什么问题或有什么意见，请您及时反馈给我们，我们会在第一时间给您答复。</source>
        <translation>. Si encuentra algún problema o tiene alguna sugerencia durante el uso, háganoslo saber; le responderemos lo antes posible.</translation>
    </message>
    <message>
        <source>技术支持邮件：%1。</source>
        <translation>Correo de soporte técnico: %1.</translation>
    </message>
    <message>
        <source>查看许可协议</source>
        <translation>Ver el acuerdo de licencia</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>Acerca de</translation>
    </message>
</context>
<context>
    <name>monitorhub::CabinetMonitorWidget</name>
    <message>
        <source>返回</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>接收卡状态</source>
        <translation>Estado de tarjeta receptora</translation>
    </message>
    <message>
        <source>监控卡状态</source>
        <translation>Estado de tarjeta de monitorización</translation>
    </message>
    <message>
        <source>接收卡冗余生效</source>
        <translation>Redundancia de tarjeta receptora activa</translation>
    </message>
    <message>
        <source>接收卡正常</source>
        <translation>Tarjeta receptora normal</translation>
    </message>
    <message>
        <source>监控卡正常</source>
        <translation>Tarjeta de monitorización normal</translation>
    </message>
    <message>
        <source>监控卡异常</source>
        <translation>Tarjeta de monitorización anómala</translation>
    </message>
</context>
<context>
    <name>monitorhub::CabinetsItemToolTipWidget</name>
    <message>
        <source>双击查看详情</source>
        <translation>Doble clic para ver detalles</translation>
    </message>
    <message>
        <source>连接：</source>
        <translation>Conexión:</translation>
    </message>
    <message>
        <source>温度：</source>
        <translation>Temperatura:</translation>
    </message>
    <message>
        <source>湿度：</source>
        <translation>Humedad:</translation>
    </message>
    <message>
        <source>电压：</source>
        <translation>Voltaje:</translation>
    </message>
    <message>
        <source>风扇：</source>
        <translation>Ventilador:</translation>
    </message>
    <message>
        <source>电源：</source>
        <translation>Fuente de alimentación:</translation>
    </message>
    <message>
        <source>箱门：</source>
        <translation>Puerta del gabinete:</translation>
    </message>
    <message>
        <source>烟雾：</source>
        <translation>Humo:</translation>
    </message>
    <message>
        <source>排线: </source>
        <translation>Cable plano: </translation>
    </message>
</context>
<context>
    <name>monitorhub::CardConfigDialog</name>
    <message>
        <source>风扇配置</source>
        <translation>Configuración de ventiladores</translation>
    </message>
    <message>
        <source>电源配置</source>
        <translation>Configuración de alimentación</translation>
    </message>
    <message>
        <source>监控卡配置</source>
        <translation>Configuración de tarjeta de monitorización</translation>
    </message>
</context>
<context>
    <name>monitorhub::DataSourceConfigDialog</name>
    <message>
        <source>温度配置</source>
        <translation>Configuración de temperatura</translation>
    </message>
    <message>
        <source>湿度配置</source>
        <translation>Configuración de humedad</translation>
    </message>
    <message>
        <source>电压配置</source>
        <translation>Configuración de voltaje</translation>
    </message>
    <message>
        <source>接收卡温度</source>
        <translation>Temperatura de tarjeta receptora</translation>
    </message>
    <message>
        <source>灯板温度</source>
        <translation>Temperatura del módulo</translation>
    </message>
    <message>
        <source>HUB温度</source>
        <translation>Temperatura del HUB</translation>
    </message>
    <message>
        <source>平均值</source>
        <translation>Promedio</translation>
    </message>
    <message>
        <source>监控卡湿度</source>
        <translation>Humedad de tarjeta de monitorización</translation>
    </message>
    <message>
        <source>灯板湿度</source>
        <translation>Humedad del módulo</translation>
    </message>
    <message>
        <source>HUB湿度</source>
        <translation>Humedad del HUB</translation>
    </message>
    <message>
        <source>接收卡电压</source>
        <translation>Voltaje de tarjeta receptora</translation>
    </message>
    <message>
        <source>监控卡电压</source>
        <translation>Voltaje de tarjeta de monitorización</translation>
    </message>
    <message>
        <source>灯板电压</source>
        <translation>Voltaje del módulo</translation>
    </message>
    <message>
        <source>HUB电压</source>
        <translation>Voltaje del HUB</translation>
    </message>
</context>
<context>
    <name>monitorhub::DeviceMonitorInfoWidget</name>
    <message>
        <source>冗余生效</source>
        <translation>Redundancia activa</translation>
    </message>
    <message>
        <source>信号源无信号</source>
        <translation>Sin señal de entrada</translation>
    </message>
    <message>
        <source>单击查看详情</source>
        <translation>Clic para ver detalles</translation>
    </message>
</context>
<context>
    <name>monitorhub::DeviceMonitorWidget</name>
    <message>
        <source>返回</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>热备份</source>
        <translation>Respaldo en caliente</translation>
    </message>
    <message>
        <source>输入源</source>
        <translation>Fuente de entrada</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Actualizar</translation>
    </message>
</context>
<context>
    <name>monitorhub::DeviceWidget</name>
    <message>
        <source>设为主设备</source>
        <translation>Definir como dispositivo principal</translation>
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
        <translation>Lecturas:</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>正在刷新误码率信息...</source>
        <translation>Actualizando las tasas de error...</translation>
    </message>
    <message>
        <source>误码率信息刷新失败！</source>
        <translation>¡Error al actualizar las tasas de error!</translation>
    </message>
    <message>
        <source>误码率信息刷新成功！</source>
        <translation>¡Tasas de error actualizadas!</translation>
    </message>
    <message>
        <source>故障</source>
        <translation>Fallo</translation>
    </message>
</context>
<context>
    <name>monitorhub::FanConfigCenterContentWidget</name>
    <message>
        <source>风扇个数</source>
        <translation>Ventiladores</translation>
    </message>
    <message>
        <source>脉冲个数</source>
        <translation>Pulsos</translation>
    </message>
    <message>
        <source>个/转</source>
        <translation>/ rev</translation>
    </message>
    <message>
        <source>请选中需要设置的接收卡！</source>
        <translation>¡Seleccione las tarjetas que desea ajustar!</translation>
    </message>
</context>
<context>
    <name>monitorhub::LampPanelMonitorWidget</name>
    <message>
        <source>灯板检测</source>
        <translation>Comprobación de módulos</translation>
    </message>
</context>
<context>
    <name>monitorhub::LineChartWidget</name>
    <message>
        <source>误码率统计</source>
        <translation>Estadísticas de tasa de error</translation>
    </message>
    <message>
        <source>次数</source>
        <translation>Lecturas</translation>
    </message>
    <message>
        <source>误码率(个/秒)</source>
        <translation>Errores (por segundo)</translation>
    </message>
</context>
<context>
    <name>monitorhub::MonitorChannelPanel</name>
    <message>
        <source>第一路</source>
        <translation>Canal 1</translation>
    </message>
    <message>
        <source>第二路</source>
        <translation>Canal 2</translation>
    </message>
    <message>
        <source>第三路</source>
        <translation>Canal 3</translation>
    </message>
    <message>
        <source>第四路</source>
        <translation>Canal 4</translation>
    </message>
    <message>
        <source>第五路</source>
        <translation>Canal 5</translation>
    </message>
    <message>
        <source>第六路</source>
        <translation>Canal 6</translation>
    </message>
    <message>
        <source>第七路</source>
        <translation>Canal 7</translation>
    </message>
    <message>
        <source>第八路</source>
        <translation>Canal 8</translation>
    </message>
    <message>
        <source>第九路</source>
        <translation>Canal 9</translation>
    </message>
    <message>
        <source>第十路</source>
        <translation>Canal 10</translation>
    </message>
    <message>
        <source>第十一路</source>
        <translation>Canal 11</translation>
    </message>
    <message>
        <source>第十二路</source>
        <translation>Canal 12</translation>
    </message>
    <message>
        <source>第十三路</source>
        <translation>Canal 13</translation>
    </message>
    <message>
        <source>第十四路</source>
        <translation>Canal 14</translation>
    </message>
    <message>
        <source>第十五路</source>
        <translation>Canal 15</translation>
    </message>
    <message>
        <source>第十六路</source>
        <translation>Canal 16</translation>
    </message>
    <message>
        <source>风扇监控</source>
        <translation>Monitorización de ventiladores</translation>
    </message>
    <message>
        <source>电源监控</source>
        <translation>Monitorización de alimentación</translation>
    </message>
    <message>
        <source>接收卡电源监控</source>
        <translation>Monitorización de alimentación de tarjeta receptora</translation>
    </message>
    <message>
        <source>%1 转/分</source>
        <translation>%1 r/min</translation>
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
        <translation>Tarjeta de monitorización conectada</translation>
    </message>
    <message>
        <source>请选中需要设置的接收卡！</source>
        <translation>¡Seleccione las tarjetas que desea ajustar!</translation>
    </message>
</context>
<context>
    <name>monitorhub::MonitorConfigWidget</name>
    <message>
        <source>温度</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>湿度</source>
        <translation>Humedad</translation>
    </message>
    <message>
        <source>电压</source>
        <translation>Voltaje</translation>
    </message>
    <message>
        <source>风扇</source>
        <translation>Ventilador</translation>
    </message>
    <message>
        <source>电源</source>
        <translation>Fuente de alimentación</translation>
    </message>
    <message>
        <source>误码率</source>
        <translation>Tasa de error</translation>
    </message>
    <message>
        <source>箱门</source>
        <translation>Puerta del gabinete</translation>
    </message>
    <message>
        <source>烟雾</source>
        <translation>Humo</translation>
    </message>
    <message>
        <source>排线</source>
        <translation>Cable plano</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>阈值</source>
        <translation>Umbral</translation>
    </message>
    <message>
        <source>故障检测</source>
        <translation>Detección de fallos</translation>
    </message>
    <message>
        <source>配置</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>个</source>
        <translation>errores</translation>
    </message>
    <message>
        <source>基本信息</source>
        <translation>Información básica</translation>
    </message>
    <message>
        <source>自动刷新</source>
        <translation>Actualización automática</translation>
    </message>
    <message>
        <source>刷新周期:</source>
        <translation>Ciclo de actualización:</translation>
    </message>
    <message>
        <source>重试次数:</source>
        <translation>Reintentos:</translation>
    </message>
    <message>
        <source>设备配置</source>
        <translation>Configuración de dispositivos</translation>
    </message>
    <message>
        <source>冗余状态</source>
        <translation>Estado de redundancia</translation>
    </message>
    <message>
        <source>信号源状态</source>
        <translation>Estado de señal de entrada</translation>
    </message>
    <message>
        <source>显示屏配置</source>
        <translation>Configuración de pantalla</translation>
    </message>
    <message>
        <source>监控卡状态</source>
        <translation>Tarjetas de monitorización</translation>
    </message>
    <message>
        <source>HUB状态</source>
        <translation>Estado del HUB</translation>
    </message>
    <message>
        <source>灯板状态</source>
        <translation>Módulos</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>%1 转/分</source>
        <translation>%1 r/min</translation>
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
        <translation>Predeterminado del sistema</translation>
    </message>
</context>
<context>
    <name>monitorhub::MonitorDevSourceCfg</name>
    <message>
        <source>输入源配置</source>
        <translation>Configuración de fuente de entrada</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>通信口</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>信号源</source>
        <translation>Fuente </translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>信号源选择错误！</source>
        <translation>tiene una fuente mal elegida!</translation>
    </message>
</context>
<context>
    <name>monitorhub::PowerConfigCenterContentWidget</name>
    <message>
        <source>未知</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>接收卡电源</source>
        <translation>Tarjeta receptora</translation>
    </message>
    <message>
        <source>监控卡电源</source>
        <translation>Tarjeta de monitorización</translation>
    </message>
    <message>
        <source>电源路数</source>
        <translation>Fuentes</translation>
    </message>
    <message>
        <source>请选中需要设置的接收卡！</source>
        <translation>¡Seleccione las tarjetas que desea ajustar!</translation>
    </message>
</context>
<context>
    <name>monitorhub::RealTimeMonitor</name>
    <message>
        <source>实时监控刷新失败!</source>
        <translation>¡Error al actualizar la monitorización en tiempo real!</translation>
    </message>
    <message>
        <source>&lt;a style=&apos;color: rgb(245,154,69);font: SimSun Arial;&apos; href=&quot;请点击“刷新”获取监控数据&quot;&gt;请点击“刷新”获取监控数据</source>
        <translation>&lt;a style=&apos;color: rgb(245,154,69);font: SimSun Arial;&apos; href=&quot;请点击“刷新”获取监控数据&quot;&gt;Haga clic en “Actualizar” para obtener los datos de monitorización</translation>
    </message>
    <message>
        <source>正在刷新实时监控...</source>
        <translation>Actualizando la monitorización en tiempo real...</translation>
    </message>
    <message>
        <source>实时监控刷新成功!</source>
        <translation>¡Monitorización en tiempo real actualizada!</translation>
    </message>
</context>
<context>
    <name>monitorhub::ScreenBoxSelecte</name>
    <message>
        <source>全选</source>
        <translation>Seleccionar todo</translation>
    </message>
</context>
<context>
    <name>monitorhub::ScreenMonitorWidget</name>
    <message>
        <source>告警</source>
        <translation>Alarma</translation>
    </message>
    <message>
        <source>故障</source>
        <translation>Fallo</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>Abierta</translation>
    </message>
    <message>
        <source>连接状态统计</source>
        <translation>Conexiones</translation>
    </message>
    <message>
        <source>温度状态统计</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>湿度状态统计</source>
        <translation>Humedad</translation>
    </message>
    <message>
        <source>电压状态统计</source>
        <translation>Voltaje</translation>
    </message>
    <message>
        <source>风扇状态统计</source>
        <translation>Ventiladores</translation>
    </message>
    <message>
        <source>电源状态统计</source>
        <translation>Fuentes de alimentación</translation>
    </message>
    <message>
        <source>箱门状态统计</source>
        <translation>Puertas de gabinete</translation>
    </message>
    <message>
        <source>烟雾状态统计</source>
        <translation>Humo</translation>
    </message>
    <message>
        <source>排线状态统计</source>
        <translation>Cables planos</translation>
    </message>
</context>
<context>
    <name>monitorhub::ScrollWidgetContent</name>
    <message>
        <source>接收卡温度</source>
        <translation>Tarjeta receptora</translation>
    </message>
    <message>
        <source>Hub温度</source>
        <translation>Tarjeta HUB</translation>
    </message>
    <message>
        <source>平均数温度</source>
        <translation>Promedio</translation>
    </message>
    <message>
        <source>灯板温度</source>
        <translation>Módulo</translation>
    </message>
    <message>
        <source>Hub湿度</source>
        <translation>Tarjeta HUB</translation>
    </message>
    <message>
        <source>监控卡湿度</source>
        <translation>Tarjeta de monitorización</translation>
    </message>
    <message>
        <source>平均数湿度</source>
        <translation>Promedio</translation>
    </message>
    <message>
        <source>灯板湿度</source>
        <translation>Módulo</translation>
    </message>
    <message>
        <source>接收卡电压</source>
        <translation>Tarjeta receptora</translation>
    </message>
    <message>
        <source>监控卡电压</source>
        <translation>Tarjeta de monitorización</translation>
    </message>
    <message>
        <source>灯板电压</source>
        <translation>Módulo</translation>
    </message>
    <message>
        <source>正常</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>告警</source>
        <translation>Alarma</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrada</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>Abierta</translation>
    </message>
    <message>
        <source>温度</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>湿度</source>
        <translation>Humedad</translation>
    </message>
    <message>
        <source>电压</source>
        <translation>Voltaje</translation>
    </message>
    <message>
        <source>烟雾</source>
        <translation>Humo</translation>
    </message>
    <message>
        <source>箱门</source>
        <translation>Puerta del gabinete</translation>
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
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>通信口</source>
        <translation>Puerto com.</translation>
    </message>
    <message>
        <source>主版本</source>
        <translation>Versión principal</translation>
    </message>
    <message>
        <source>子版本</source>
        <translation>Subversiones</translation>
    </message>
    <message>
        <source>接收卡</source>
        <translation>Tarjetas receptoras</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>主控设备</source>
        <translation>Dispositivos emisores</translation>
    </message>
    <message>
        <source>正在刷新接收卡版本信息...</source>
        <translation>Actualizando versiones de tarjetas receptoras...</translation>
    </message>
    <message>
        <source>正在刷新版本信息...</source>
        <translation>Actualizando versiones...</translation>
    </message>
    <message>
        <source>发送卡版本信息刷新成功！</source>
        <translation>¡Versiones de tarjetas emisoras actualizadas!</translation>
    </message>
    <message>
        <source>接收卡版本信息刷新成功！</source>
        <translation>¡Versiones de tarjetas receptoras actualizadas!</translation>
    </message>
    <message>
        <source>版本信息刷新成功！</source>
        <translation>¡Versiones actualizadas!</translation>
    </message>
    <message>
        <source>发送卡版本信息刷新失败！</source>
        <translation>¡Error al actualizar las versiones de tarjetas emisoras!</translation>
    </message>
    <message>
        <source>接收卡版本信息刷新失败！</source>
        <translation>¡Error al actualizar las versiones de tarjetas receptoras!</translation>
    </message>
    <message>
        <source>版本信息刷新失败！</source>
        <translation>¡Error al actualizar las versiones!</translation>
    </message>
</context>
<context>
    <name>monitorhub::WindingMonitorWidget</name>
    <message>
        <source>第一组</source>
        <translation>Grupo 1</translation>
    </message>
    <message>
        <source>第二组</source>
        <translation>Grupo 2</translation>
    </message>
    <message>
        <source>第三组</source>
        <translation>Grupo 3</translation>
    </message>
    <message>
        <source>第四组</source>
        <translation>Grupo 4</translation>
    </message>
    <message>
        <source>第五组</source>
        <translation>Grupo 5</translation>
    </message>
    <message>
        <source>第六组</source>
        <translation>Grupo 6</translation>
    </message>
    <message>
        <source>第七组</source>
        <translation>Grupo 7</translation>
    </message>
    <message>
        <source>第八组</source>
        <translation>Grupo 8</translation>
    </message>
    <message>
        <source>第九组</source>
        <translation>Grupo 9</translation>
    </message>
    <message>
        <source>第十组</source>
        <translation>Grupo 10</translation>
    </message>
    <message>
        <source>第十一组</source>
        <translation>Grupo 11</translation>
    </message>
    <message>
        <source>第十二组</source>
        <translation>Grupo 12</translation>
    </message>
    <message>
        <source>第十三组</source>
        <translation>Grupo 13</translation>
    </message>
    <message>
        <source>第十四组</source>
        <translation>Grupo 14</translation>
    </message>
    <message>
        <source>第十五组</source>
        <translation>Grupo 15</translation>
    </message>
    <message>
        <source>第十六组</source>
        <translation>Grupo 16</translation>
    </message>
    <message>
        <source>排线检测</source>
        <translation>Comprobación de cables planos</translation>
    </message>
</context>
<context>
    <name>sourceMapDialog</name>
    <message>
        <source>源映射</source>
        <translation>Mapeo de fuentes</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>自适应</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>背景</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>网格</source>
        <translation>Cuadrícula</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>选择图片</source>
        <translation>Seleccionar imagen</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>图片格式不正确</source>
        <translation>El formato de imagen no es correcto</translation>
    </message>
</context>
<context>
    <name>MultiBatchFileIO</name>
    <message>
        <source>文件不存在</source>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <source>不是普通文件</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>文件过大，不是调整文件</source>
        <translation>el archivo es demasiado grande para un archivo de ajuste</translation>
    </message>
    <message>
        <source>文件无法读取</source>
        <translation>no se puede leer el archivo</translation>
    </message>
    <message>
        <source>该文件不是调整文件，或由其他密钥写入</source>
        <translation>el archivo no es un archivo de ajuste o se escribió con otra clave</translation>
    </message>
    <message>
        <source>调整文件不完整或已损坏</source>
        <translation>el archivo de ajuste está incompleto o dañado</translation>
    </message>
</context>
<context>
    <name>AdjustFileBatches</name>
    <message>
        <source>文件中没有批次</source>
        <translation>el archivo no contiene ningún lote</translation>
    </message>
    <message>
        <source>批次%1没有状态记录</source>
        <translation>el lote %1 no tiene registro de estado</translation>
    </message>
    <message>
        <source>批次%1没有名称</source>
        <translation>el lote %1 no tiene nombre</translation>
    </message>
    <message>
        <source>批次%1没有系数结果</source>
        <translation>el lote %1 no tiene resultado de coeficientes</translation>
    </message>
</context>
<context>
    <name>SystemConfigManager</name>
    <message>
        <source>%1 无法读取（%2），也无法移到一旁（%3）；设置未保存</source>
        <translation>%1 no se pudo leer (%2) ni apartar (%3); la configuración no se guardó</translation>
    </message>
</context>
</TS>
