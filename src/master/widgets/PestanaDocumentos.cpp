#include "PestanaDocumentos.h"

#include "framework/widgets/Medidas.h"
#include "master/DocumentosTitular.h"
#include "platform/dataset/RecordSet.h"
#include "platform/dataset/RecordSetModel.h"

#include <QTableView>

namespace master {

PestanaDocumentos::PestanaDocumentos(const DocumentosTitular &documentos, QWidget *parent) : QTabWidget(parent)
{
    for (size_t i = 0; i < documentos.tipos().size(); ++i) {
        const DocumentoTitular &tipo = documentos.tipos()[i];
        auto *rejilla = new QTableView(this);
        rejilla->setObjectName(QStringLiteral("DBGrid") + tipo.pestana);
        auto *modelo = new ds::RecordSetModel(&documentos.documentos(i), rejilla);
        modelo->setColumns(tipo.columnas);
        rejilla->setModel(modelo);
        fw::prepararRejilla(rejilla, true);
        addTab(rejilla, tipo.pestana);
    }
}

} // namespace master
